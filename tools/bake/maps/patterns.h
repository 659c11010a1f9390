#pragma once

#include "platform/assets/image.h"

// The tiling pictures that all maps share.
namespace zav::bake {

// Both have one grey pattern in each channel, in the order of Grain; one half changes nothing.
Image GrainPatterns();
Image LanePatterns();
inline constexpr float kLaneWidths = 2.5f;  // Half track widths from side to side of the lane picture,
inline constexpr float kLaneLength = 36;    // and units from end to end.

Image Clouds();
// Light and dark flecks for leaves and stone.
Image Mottle();
// A normal map for still water.
Image Ripples();

}  // namespace zav::bake
