/*
 * Turns a terrain into bytes and back. Transfer names the fields once and runs with either a
 * Writer or a Reader, so both directions keep the same order. Single values are stored raw, and
 * each list as a 32-bit count followed by its items. DecodeTerrain then checks the signature and
 * the sizes before it gives the terrain out.
 */
#include "platform/assets/terrain_file.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace zav {
namespace {

// The file is its values as they lie in memory, so that a large map loads in milliseconds.
static_assert(std::endian::native == std::endian::little);
constexpr uint32_t kSignature = 0x3154'565a;  // "ZVT1"

struct Writer {
  std::string bytes;

  void Raw(const void* data, size_t size) { bytes.append(static_cast<const char*>(data), size); }
  template <class T>
  void Count(const std::vector<T>& items) {
    const uint32_t count = items.size();
    Raw(&count, sizeof count);
  }
};

// `bytes` is what is still unread; each Raw takes its share off the front.
struct Reader {
  std::string_view bytes;

  void Need(size_t size) const {
    if (size > bytes.size()) throw std::invalid_argument("the terrain file is cut short");
  }
  void Raw(void* data, size_t size) {
    Need(size);
    // An empty list may have a null data pointer, which memcpy must not be given even for no
    // bytes.
    if (size > 0) std::memcpy(data, bytes.data(), size);
    bytes.remove_prefix(size);
  }
  template <class T>
  void Count(std::vector<T>& items) {
    uint32_t count = 0;
    Raw(&count, sizeof count);
    // Checked before the resize, so that a false count cannot claim more memory than the bytes
    // left would fill.
    Need(count * sizeof(T));
    items.resize(count);
  }
};

// The order of these calls is the file format, as is the memory layout of each item type: changing
// either makes existing files unreadable.
void Transfer(auto& stream, auto& signature, auto& terrain) {
  const auto value = [&](auto& field) { stream.Raw(&field, sizeof field); };
  const auto list = [&](auto& items) {
    stream.Count(items);
    stream.Raw(items.data(), items.size() * sizeof(items[0]));
  };
  value(signature);
  value(terrain.size);
  value(terrain.resolution);
  value(terrain.paint.weight_resolution);
  list(terrain.heights);
  list(terrain.paint.layers);
  list(terrain.paint.weights);
  list(terrain.paint.lanes);
  list(terrain.paint.trees);
  list(terrain.paint.sunlight);
}

bool IsSound(const TerrainFile& terrain) {
  const TerrainPaint& paint = terrain.paint;
  // As size_t, a negative resolution becomes a huge number and fails the upper limit.
  const size_t side = terrain.resolution, weight_side = paint.weight_resolution;
  const bool sized = terrain.size.x > 0 && terrain.size.y > 0 && terrain.size.z > 0;
  // A side is a power of two plus one: 257 passes, 256 does not. Weights need one byte for each
  // cell and layer, so a side of 256 with 3 layers takes 196608.
  return sized && side >= 17 && side <= 2049 && std::has_single_bit(side - 1) &&
         terrain.heights.size() == side * side &&
         (paint.lanes.empty() || paint.lanes.size() == side * side) && weight_side >= 1 &&
         weight_side <= 4096 && !paint.layers.empty() &&
         paint.weights.size() == weight_side * weight_side * paint.layers.size() &&
         std::ranges::all_of(paint.layers,
                             [](const TerrainLayer& layer) { return layer.grain <= Grain::kTarmac; });
}

}  // namespace

std::string EncodeTerrain(const TerrainFile& terrain) {
  Writer writer;
  Transfer(writer, kSignature, terrain);
  // A member is not moved out by a plain return, so without the move the bytes would be copied.
  return std::move(writer.bytes);
}

TerrainFile DecodeTerrain(std::string_view bytes) {
  Reader reader{bytes};
  uint32_t signature = 0;
  TerrainFile terrain;
  Transfer(reader, signature, terrain);
  if (signature != kSignature || !IsSound(terrain)) throw std::invalid_argument("not a sound terrain file");
  return terrain;
}

}  // namespace zav
