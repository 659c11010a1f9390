/*
 * Names the keys, mouse buttons and pad controls that input is reported in. Key, PadButton and
 * PadAxis are cast straight from SDL's numbers, so their values and order must stay as SDL has
 * them.
 */
#pragma once

#include <string>
#include <string_view>

namespace zav {

// A key by its place on the keyboard; the numbers are USB usage codes.
// clang-format off
enum class Key {
  kNone = 0,
  kA = 4, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM, kN, kO, kP, kQ, kR, kS, kT, kU, kV, kW, kX, kY, kZ,
  // Zero comes last, as on the keyboard: k1 is 30 and k0 is 39.
  k1, k2, k3, k4, k5, k6, k7, k8, k9, k0,
  kReturn, kEscape, kBackspace, kTab, kSpace, kMinus, kEquals, kLeftBracket, kRightBracket,
  kBackQuote = 53, kComma, kPeriod, kSlash,
  kF1 = 58, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
  kInsert = 73, kHome, kPageUp, kDelete, kEnd, kPageDown, kRight, kLeft, kDown, kUp,
  kKeypadMinus = 86, kKeypadPlus, kKeypadEnter,
  kKeypad1, kKeypad2, kKeypad3, kKeypad4, kKeypad5, kKeypad6, kKeypad7, kKeypad8, kKeypad9, kKeypad0,
  // 227 is left out, hence the restart at 228.
  kLeftCtrl = 224, kLeftShift, kLeftAlt, kRightCtrl = 228, kRightShift, kRightAlt,
};
// clang-format on
inline constexpr size_t kKeyCount = 256;

// By SDL's key names: "W", "Space", "Left Shift".
void Parse(std::string_view name, Key& key);
std::string Print(Key key);

enum class MouseButton { kLeft, kRight, kMiddle };
// One word for each value, in the enum's order.
constexpr std::string_view EnumNames(MouseButton) { return "left right middle"; }

enum class PadButton {
  kA,
  kB,
  kX,
  kY,
  kBack,
  kGuide,
  kStart,
  kLeftStick,
  kRightStick,
  kLeftShoulder,
  kRightShoulder,
  kUp,
  kDown,
  kLeft,
  kRight
};
// Must grow with the enum and with the names below.
inline constexpr size_t kPadButtonCount = 15;
constexpr std::string_view EnumNames(PadButton) {
  return "a b x y back guide start leftstick rightstick leftshoulder rightshoulder up down left right";
}

enum class PadAxis { kLeftX, kLeftY, kRightX, kRightY, kLeftTrigger, kRightTrigger };
// Window drops axes from this number on.
inline constexpr size_t kPadAxisCount = 6;
constexpr std::string_view EnumNames(PadAxis) { return "leftx lefty rightx righty lefttrigger righttrigger"; }

}  // namespace zav
