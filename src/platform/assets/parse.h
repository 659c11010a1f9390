#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/math/color.h"
#include "platform/math/curve.h"
#include "platform/math/rotation.h"
#include "platform/math/shapes.h"

namespace zav {

// How values are written in content. Parse throws std::invalid_argument for a text that does not fit.
void Parse(std::string_view text, bool& value);  // "true", "false"
void Parse(std::string_view text, int& value);
void Parse(std::string_view text, float& value);
void Parse(std::string_view text, double& value);
void Parse(std::string_view text, std::string& value);
void Parse(std::string_view text, Vec2& value);  // "1 2", or one number for all
void Parse(std::string_view text, Vec3& value);
void Parse(std::string_view text, Vec4& value);
void Parse(std::string_view text, Quat& value);   // Euler angles, or "none"
void Parse(std::string_view text, Color& value);  // "#rrggbb", "#rrggbbaa", "r g b" or "r g b a"
void Parse(std::string_view text, Rect& value);   // "x y width height"
void Parse(std::string_view text, Curve& value);  // "0 0.7, 0.3 0.85, 1 0.9"

std::string Print(bool value);
std::string Print(int value);
std::string Print(float value);
std::string Print(double value);
std::string Print(const std::string& value);
std::string Print(Vec2 value);
std::string Print(Vec3 value);
std::string Print(Vec4 value);
std::string Print(const Quat& value);
std::string Print(const Color& value);
std::string Print(const Rect& value);
std::string Print(const Curve& value);

// An enum numbered from 0 is written by name. Put its names beside it:
//   enum class Fill { kNone, kRadial };
//   constexpr std::string_view EnumNames(Fill) { return "none radial"; }
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
  EnumNames(value);
};

int IndexOfName(std::string_view names, std::string_view name);
std::string NameAtIndex(std::string_view names, int index);

template <NamedEnum T>
void Parse(std::string_view text, T& value) {
  value = static_cast<T>(IndexOfName(EnumNames(value), text));
}
template <NamedEnum T>
std::string Print(T value) {
  return NameAtIndex(EnumNames(value), static_cast<int>(value));
}

// Lists are written with commas. Lists of plain numbers may use blanks alone.
std::vector<std::string_view> ListItems(std::string_view text, bool plain_numbers);

template <class T>
void Parse(std::string_view text, std::vector<T>& values) {
  values.clear();
  for (std::string_view item : ListItems(text, std::is_arithmetic_v<T>)) {
    T value{};
    Parse(item, value);
    values.push_back(std::move(value));
  }
}

}  // namespace zav
