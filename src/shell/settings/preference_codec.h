#pragma once

#include "platform/assets/list.h"
#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/storage/preferences.h"

namespace zav {

// How values that the preferences have no type for are kept there. Stored data relies on these forms.
// Nothing here saves, and a malformed value reads as an empty list, or zeros.
struct PreferenceCodec {
  static bool SetBool(KeyValueStore& store, std::string_view key, bool value);
  // True only for the integer 1. The fallback is for a missing key.
  static bool GetBool(const KeyValueStore& store, std::string_view key, bool fallback = false);
  static bool SetFloats(KeyValueStore& store, std::string_view key, const List<float>& values);
  static List<float> GetFloats(const KeyValueStore& store, std::string_view key);
  static bool SetColor(KeyValueStore& store, std::string_view key, const Color& color);
  static Color GetColor(const KeyValueStore& store, std::string_view key);
  static Vec3 GetVector(const KeyValueStore& store, std::string_view key);
};

}  // namespace zav
