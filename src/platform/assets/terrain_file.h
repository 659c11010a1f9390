#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace zav {

// The close-up patterns that ground can have: the four channels of a terrain's grain and lane pictures.
enum class Grain : uint32_t { kGrass, kSoil, kRock, kTarmac };

struct TerrainLayer {
  Color color = Color::Hex(0x5c8a34);
  Grain grain = Grain::kGrass;
};

struct TreeInstance {
  Vec3 position;  // Each 0..1 across the terrain.
  float width_scale = 1;
  float height_scale = 1;
  float yaw = 0;  // Degrees.
  int kind = 0;   // Index into Terrain::tree_kinds.
  Color tint;
};

// Where a height sample lies in the lane picture, whose streaks follow the track.
struct LaneSample {
  static constexpr float kUnit = 1024;  // Steps in one repeat of the picture.

  int16_t across = 0;
  int16_t along = 0;
  uint16_t strength = 0;  // 0..255
};

// All of a terrain but its shape.
struct TerrainPaint {
  std::vector<TerrainLayer> layers;
  int weight_resolution = 0;
  std::vector<uint8_t> weights;   // Row after row, one for each layer; 255 is 1.
  std::vector<LaneSample> lanes;  // One for each height sample, or none.
  std::vector<TreeInstance> trees;
  std::vector<uint8_t> sunlight;  // One for each pixel of the ground picture, or none; 0 is full shadow.
};

// The content of a ".terrain" file. Beside "Name.terrain" may lie the picture "NameGround": its colour from
// above.
struct TerrainFile {
  Vec3 size;
  int resolution = 0;
  std::vector<uint16_t> heights;  // Row after row; 65535 is size.y.
  TerrainPaint paint;
};

std::string EncodeTerrain(const TerrainFile& terrain);
// Throws std::invalid_argument for a faulty file.
TerrainFile DecodeTerrain(std::string_view bytes);

}  // namespace zav
