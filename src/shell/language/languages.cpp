#include "shell/language/languages.h"

#include "platform/assets/text.h"
#include "platform/device/host.h"
#include "platform/scene/world.h"
#include "platform/storage/preferences.h"

namespace zav {

const Language* FindLanguage(std::string_view code) {
  for (const Language& language : kLanguages) {
    if (EqualsIgnoringCase(language.code, code)) return &language;
  }
  return nullptr;
}

std::string InterfaceCulture(World& world) {
  const std::string device = world.Use<Host>().Culture();
  const Language* picked = FindLanguage(world.Use<Preferences>().GetText(kLanguageKey));
  // Whoever does not find their language in the picker takes English, which says nothing of their wishes.
  const bool makeshift = picked == &kLanguages[0] && !FindLanguage(device.substr(0, 2));
  return picked && !makeshift ? picked->culture : device;
}

}  // namespace zav
