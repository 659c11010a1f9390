#pragma once

#include <string>
#include <string_view>

namespace zav {

class World;

struct Language {
  const char* code;  // As the preference "Language" holds it.
  const char* culture;
  int panel;  // In the picker; -1 to leave it where it is.
};

inline constexpr const char* kLanguageKey = "Language";
// In the order of the picker's button numbers.
inline constexpr Language kLanguages[] = {
    {"EN", "en-US", 3}, {"DE", "de-DE", 2}, {"EL", "el-GR", 0}, {"IT", "it-IT", -1}, {"RU", "ru-RU", 1}};

// The language of that code, ignoring case, or null.
const Language* FindLanguage(std::string_view code);
// The culture whose texts are shown: that of the language which the player picked, or else the device's.
std::string InterfaceCulture(World& world);

}  // namespace zav
