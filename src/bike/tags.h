#pragma once

#include "platform/scene/object.h"

namespace zav {

// Loose ground. Ground with any other tag is tarmac.
inline constexpr std::string_view kDirtTag = "Dirt_surface";

inline bool HasAnyTag(const Object& object, std::initializer_list<std::string_view> tags) {
  return std::ranges::find(tags, object.tag()) != tags.end();
}

inline bool IsRespawnMarker(const Object& object) {
  return object.name().find("Respawn") != std::string::npos;
}

// Gates, coins and the like, which a bike's sensors must not take for ground.
inline bool IsCourseMarker(const Object& object) {
  return HasAnyTag(object, {"Respawn", "CheckPoint", "FloatingCoin", "TrackEditor_Slot"});
}

}  // namespace zav
