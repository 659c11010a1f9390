#pragma once

#include <cstdint>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/assets/image.h"
#include "platform/math/shapes.h"

namespace zav {

class Picture;

struct OverlayVertex {
  Vec2 position;  // Pixels from the bottom left.
  Vec2 uv;
  Pixel color;  // Multiplies the picture; sRGB, straight alpha.
};

// Flat triangles drawn in order over the cameras' pictures, at the window's full resolution.
struct Overlay {
  struct Batch {
    Asset<Picture> picture;  // Unset for plain colour.
    Rect clip;               // Pixels.
    uint32_t first_index = 0;
    uint32_t index_count = 0;
  };

  std::vector<OverlayVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Batch> batches;
};

}  // namespace zav
