/*
 * Converts between keys and SDL's names for them.
 */
#include "platform/input/codes.h"

#include <SDL_keyboard.h>

#include <stdexcept>

namespace zav {

void Parse(std::string_view name, Key& key) {
  const SDL_Scancode code = SDL_GetScancodeFromName(std::string(name).c_str());
  if (code == SDL_SCANCODE_UNKNOWN || code >= kKeyCount) {
    // Thrown before key is written, so the caller's value survives.
    throw std::invalid_argument("there is no key \"" + std::string(name) + "\"");
  }
  key = static_cast<Key>(code);
}

// Empty for a key without a name, which Parse would refuse.
std::string Print(Key key) { return SDL_GetScancodeName(static_cast<SDL_Scancode>(key)); }

}  // namespace zav
