/*
 * Fills two of the server's options from the content's settings and then from the environment, so
 * a variable overrides the content, and an option that neither names keeps its value.
 */
#include "mods/mod_settings.h"

#include <cstdlib>

#include "platform/assets/markup.h"
#include "platform/assets/resources.h"

namespace zav {

void ReadModSettings(Resources& content, ServiceServer::Options& options) {
  const struct {
    const char* name;
    const char* variable;
    // A reference into the options, so assigning to value in the loop below changes them directly.
    // If a name occurs twice in the content, the last one wins.
    std::string& value;
  } wanted[] = {{"mod_game_id", "ZAV_MOD_GAME_ID", options.mod_game_id},
                {"mod_api_key", "ZAV_MOD_API_KEY", options.mod_api_key}};
  const auto defaults = content.FindMarkup("Settings");
  for (const auto& [name, variable, value] : wanted) {
    if (defaults)
      for (const Markup& setting : defaults->children)
        if (setting.Get("name", "") == name) value = setting.Get("value", "");
    if (const char* given = std::getenv(variable)) value = given;
  }
}

}  // namespace zav
