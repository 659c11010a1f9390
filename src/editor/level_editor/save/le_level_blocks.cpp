/*
 * Converts level data and level meta between plain records and bytes. Both blocks open with a
 * version byte, which decides the fields that an object record has and whether snap links follow
 * the objects. Writing uses the newest layout, while reading takes all three versions. Counts and
 * sizes are checked against the bytes left before memory is taken for them, and a failed check
 * throws LE_ReadError out of the whole read. A change in a Write function needs the same change in
 * its Read function, under a new version.
 */
#include "editor/level_editor/save/le_level_blocks.h"

#include <bit>
#include <limits>

#include "platform/log/log.h"

namespace zav {
namespace {

constexpr int kMinResolution = 17, kMaxResolution = 2049;
constexpr int kMaxLayers = 64;

// Heights and weights go out without a count of their own: the reader works it out from the
// dimensions before them, so the vectors must have exactly rows x columns and width x height x
// layers entries.
void WriteTerrain(LE_ByteWriter& out, const LE_TerrainBlock& terrain) {
  out.Int32(terrain.m_heightmapResolution);
  out.Vector(terrain.m_size);
  // The same resolution again, as the rows and columns of the heights, which ReadTerrain compares
  // with the first.
  out.Int32(terrain.m_heightmapResolution);
  out.Int32(terrain.m_heightmapResolution);
  for (const float height : terrain.m_heights) out.Float(height);
  out.Int32(terrain.m_alphamapResolution);
  out.Int32(terrain.m_alphamapWidth);
  out.Int32(terrain.m_alphamapHeight);
  out.Int32(static_cast<int>(terrain.m_layerTextures.size()));
  for (const int texture : terrain.m_layerTextures) out.Int32(texture);
  for (const float weight : terrain.m_weights) out.Float(weight);
}

void WriteObject(LE_ByteWriter& out, const LE_ObjectBlock& object) {
  out.Int32(object.m_UID);
  out.String(object.m_resourcePath);
  out.Vector(object.m_position);
  out.Rotation(object.m_rotation);
  out.Vector(object.m_scale);
  out.Bool(object.m_isRigidbodySleepingStart);
  out.Bool(object.m_isWithColorProperty);
  // Only the flag is written for an object without a colour, so the length of a record varies.
  if (object.m_isWithColorProperty) out.Colour(object.m_color);
  out.Int32(object.m_variationIndex);
}

// Heights and resolutions are what the terrain can be made of; the data is checked before it is held.
int ReadResolution(LE_ByteReader& in, const char* what) {
  const int resolution = in.Int32();
  // 513 passes, as 512 is a single bit; 514 fails. The range is tested first, so the subtraction
  // works on a positive number.
  if (resolution < kMinResolution || resolution > kMaxResolution ||
      !std::has_single_bit<unsigned>(resolution - 1))
    throw LE_ReadError(fmt::format("{} {} is not a power of two plus one from 17 to 2049", what, resolution));
  return resolution;
}

std::vector<float> ReadFloats(LE_ByteReader& in, uint64_t count, const char* what) {
  // Checked before the vector is made: a resolution of 2049 asks for 4198401 heights, almost 17
  // MB, which a block of a few bytes must not cause to be allocated.
  if (count * 4 > in.left())
    throw LE_ReadError(fmt::format("{} {} cannot fit in the {} bytes left", count, what, in.left()));
  std::vector<float> values(count);
  for (float& value : values) value = in.Float();
  return values;
}

LE_TerrainBlock ReadTerrain(LE_ByteReader& in) {
  LE_TerrainBlock terrain;
  terrain.m_heightmapResolution = ReadResolution(in, "heightmap resolution");
  terrain.m_size = in.Vector();
  if (terrain.m_size.x <= 0 || terrain.m_size.y <= 0 || terrain.m_size.z <= 0)
    throw LE_ReadError("a terrain's size is not above zero");
  const int rows = in.Int32(), columns = in.Int32();
  if (rows != terrain.m_heightmapResolution || columns != terrain.m_heightmapResolution)
    throw LE_ReadError(fmt::format("heights of {} x {} do not fit the resolution", rows, columns));
  terrain.m_heights = ReadFloats(in, static_cast<uint64_t>(rows) * columns, "heights");
  // A height outside 0..1 is pulled to the nearer end rather than refused; one that is not finite
  // has already thrown in Float.
  for (float& height : terrain.m_heights) height = Clamp01(height);
  terrain.m_alphamapResolution = in.Int32();
  terrain.m_alphamapWidth = in.Int32();
  terrain.m_alphamapHeight = in.Int32();
  if (terrain.m_alphamapWidth < 1 || terrain.m_alphamapWidth > kMaxResolution ||
      terrain.m_alphamapHeight != terrain.m_alphamapWidth)
    throw LE_ReadError(fmt::format("an alphamap of {} x {} is not a square of 1 to 2049",
                                   terrain.m_alphamapWidth, terrain.m_alphamapHeight));
  const int layers = in.Count(4, "layers");
  // With width and height at most 2049, the limit on layers also bounds the number of weights
  // asked for below.
  if (layers < 1 || layers > kMaxLayers) throw LE_ReadError(fmt::format("{} layers", layers));
  terrain.m_layerTextures.resize(layers);
  for (int& texture : terrain.m_layerTextures) texture = in.Int32();
  terrain.m_weights = ReadFloats(
      in, static_cast<uint64_t>(terrain.m_alphamapWidth) * terrain.m_alphamapHeight * layers, "weights");
  return terrain;
}

// Version 2 added the UID and the sleeping flag, version 3 the variation. Fields that an older
// version lacks keep the defaults of LE_ObjectBlock, so the UID is 0 and the variation -1.
LE_ObjectBlock ReadObject(LE_ByteReader& in, int version) {
  LE_ObjectBlock object;
  if (version >= 2) {
    object.m_UID = in.Int32();
    // The highest int is refused because no UID could follow it.
    if (object.m_UID < 0 || object.m_UID == std::numeric_limits<int32_t>::max())
      throw LE_ReadError(fmt::format("object UID {} leaves no room for new ones", object.m_UID));
  }
  object.m_resourcePath = in.String();
  object.m_position = in.Vector();
  object.m_rotation = in.Rotation();
  object.m_scale = in.Vector();
  if (version >= 2) object.m_isRigidbodySleepingStart = in.Bool();
  object.m_isWithColorProperty = in.Bool();
  if (object.m_isWithColorProperty) object.m_color = in.Colour();
  if (version >= 3) object.m_variationIndex = in.Int32();
  return object;
}

uint8_t ReadVersion(LE_ByteReader& in, const char* method) {
  const uint8_t version = in.Byte();
  // Only logs: the caller gets the byte as it was read and chooses the layout itself.
  if (!IsSerializationVersionSupported(version)) {
    LogError("LE_SaveLoad: {}: unsupported serialization version '{}'! Supported versions are 1, 2 and 3.",
             method, version);
  }
  return version;
}

}  // namespace

bool IsSerializationVersionSupported(int version) { return version >= 1 && version <= 3; }

std::string WriteLevelData(const LE_LevelDataBlock& level) {
  LE_ByteWriter out;
  out.Byte(kLevelVersionWritten);
  out.Int32(static_cast<int>(level.m_terrains.size()));
  for (const LE_TerrainBlock& terrain : level.m_terrains) WriteTerrain(out, terrain);
  out.Int32(static_cast<int>(level.m_objects.size()));
  for (const LE_ObjectBlock& object : level.m_objects) WriteObject(out, object);
  out.Int32(static_cast<int>(level.m_snapLinks.size()));
  // Each link is the snap point's text and then the object's UID, the order in which ReadLevelData
  // takes them.
  for (const auto& [snap_point, object] : level.m_snapLinks) {
    out.String(snap_point);
    out.Int32(object);
  }
  return out.Take();
}

std::string WriteLevelMeta(const LE_LevelMetaBlock& meta) {
  LE_ByteWriter out;
  out.Byte(kLevelVersionWritten);
  out.Int32(static_cast<int>(meta.m_metaData.size()));
  for (const auto& [key, value] : meta.m_metaData) {
    out.String(key);
    out.String(value);
  }
  // The size is written even when there is no icon, as 0, so that ReadLevelMeta finds a count
  // there.
  out.Int32(static_cast<int>(meta.m_levelIconPng.size()));
  out.Bytes(meta.m_levelIconPng);
  return out.Take();
}

LE_LevelDataBlock ReadLevelData(std::string_view bytes) {
  LE_ByteReader in(bytes);
  LE_LevelDataBlock level;
  level.m_version = ReadVersion(in, "LoadLevelDataFromByteArray");
  // Only the layout falls back to the newest. m_version keeps the byte from the block, so a caller
  // can still see that it was unknown.
  const int version =
      IsSerializationVersionSupported(level.m_version) ? level.m_version : kLevelVersionWritten;
  // The smallest terrain block is far above 60 bytes; the smallest object record above 40.
  const int terrains = in.Count(60, "terrains");
  for (int i = 0; i < terrains; ++i) level.m_terrains.push_back(ReadTerrain(in));
  // The least an object can take: 1 byte for an empty path, 40 for position, rotation and scale,
  // and 1 for the colour flag make 42. The UID and the sleeping flag add 5. Version 3 takes 4
  // more, for which 47 is still a valid lower bound.
  const int objects = in.Count(version == 1 ? 42 : 47, "objects");
  level.m_objects.reserve(objects);
  for (int i = 0; i < objects; ++i) level.m_objects.push_back(ReadObject(in, version));
  if (version >= 2) {
    // An empty text takes 1 byte and the UID 4.
    const int links = in.Count(5, "snap links");
    for (int i = 0; i < links; ++i) {
      // Read into a variable first, because the order in which arguments are evaluated is not
      // fixed.
      std::string snap_point = in.String();
      level.m_snapLinks.emplace_back(std::move(snap_point), in.Int32());
    }
  }
  return level;
}

LE_LevelMetaBlock ReadLevelMeta(std::string_view bytes, bool p_isLevelIconLoaded) {
  LE_ByteReader in(bytes);
  LE_LevelMetaBlock meta;
  meta.m_version = ReadVersion(in, "LoadLevelMetaFromByteArray");
  // Two empty texts take 2 bytes.
  const int pairs = in.Count(2, "meta pairs");
  for (int i = 0; i < pairs; ++i) {
    std::string key = in.String();
    meta.m_metaData.emplace_back(std::move(key), in.String());
  }
  // The icon comes last, so leaving it out simply ends the read early, with m_levelIconPng empty.
  if (p_isLevelIconLoaded) {
    const int icon = in.Count(1, "icon bytes");
    meta.m_levelIconPng = in.Bytes(icon);
  }
  return meta;
}

}  // namespace zav
