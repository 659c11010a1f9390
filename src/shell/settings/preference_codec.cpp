/*
 * Packs booleans and float lists into the integers and texts of a key-value store, and reads them
 * back. Colours and vectors are float lists, told apart only by how many values their reader
 * needs.
 */
#include "shell/settings/preference_codec.h"

#include <bit>
#include <cstring>

#include "platform/storage/base64.h"

namespace zav {
namespace {

constexpr char kFloatListType = 0;
// Floats are stored as their raw bytes, so a build with another byte order or float size would not
// share the stored form.
static_assert(std::endian::native == std::endian::little && sizeof(float) == 4);

}  // namespace

bool PreferenceCodec::SetBool(KeyValueStore& store, std::string_view key, bool value) {
  store.SetInt(key, value);
  return true;
}

bool PreferenceCodec::GetBool(const KeyValueStore& store, std::string_view key, bool fallback) {
  return store.Has(key) ? store.GetInt(key) == 1 : fallback;
}

bool PreferenceCodec::SetFloats(KeyValueStore& store, std::string_view key, const List<float>& values) {
  std::string bytes(1, kFloatListType);
  for (const float& value : values) bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  store.SetText(key, EncodeBase64(bytes));
  return true;
}

List<float> PreferenceCodec::GetFloats(const KeyValueStore& store, std::string_view key) {
  const std::string bytes = DecodeBase64(store.GetText(key)).value_or("");
  // One type byte and four bytes per float: four floats make 17 bytes, and 17 % 4 is 1. An empty
  // text leaves 0 and is turned away before bytes[0] is read.
  if (bytes.size() % sizeof(float) != 1 || bytes[0] != kFloatListType) return {};
  List<float> values(bytes.size() / sizeof(float));
  // Copied with memcpy because the floats start at offset 1 and so are not aligned.
  for (int i = 0; i < values.Count(); ++i)
    std::memcpy(&values[i], &bytes[1 + i * sizeof(float)], sizeof(float));
  return values;
}

bool PreferenceCodec::SetColor(KeyValueStore& store, std::string_view key, const Color& color) {
  return SetFloats(store, key, {color.r, color.g, color.b, color.a});
}

Color PreferenceCodec::GetColor(const KeyValueStore& store, std::string_view key) {
  const List<float> values = GetFloats(store, key);
  return values.Count() < 4 ? kClear : Color{values[0], values[1], values[2], values[3]};
}

Vec3 PreferenceCodec::GetVector(const KeyValueStore& store, std::string_view key) {
  const List<float> values = GetFloats(store, key);
  return values.Count() < 3 ? Vec3() : Vec3(values[0], values[1], values[2]);
}

}  // namespace zav
