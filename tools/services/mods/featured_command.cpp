/*
 * Adds "featured set", which replaces the list of featured mods. The callback stores the work, and
 * when that runs it parses all entries before opening the store, so a malformed id ends the
 * command with the list untouched.
 */
#include <iostream>

#include "mods/mod_desk.h"
#include "operator_desk.h"
#include "platform/assets/text.h"
#include "services/mods/mod_store.h"

namespace zav {

// "featured set 1003 1010=Autumn 1020=Snow,https://example/picture.jpg": each entry is a mod id, then after
// "=" the title, and after "," the picture's address ("original" for the mod's own logo).
void AddFeaturedCommands(CLI::App& command_line, OperatorCommand& chosen) {
  CLI::App& featured = *command_line.add_subcommand("featured", "The maker's featured mods");
  featured.require_subcommand(1);
  // Static because the option writes here during parsing and the stored function reads it after
  // AddFeaturedCommands has returned.
  static std::vector<std::string> entries;
  CLI::App& set =
      *featured.add_subcommand("set", "Feature these mods, in this order: ID[=TITLE[,PICTURE]]...");
  set.add_option("ENTRY", entries);
  set.callback([&chosen] {
    chosen = [](const std::string& data) {
      std::vector<FeaturedEntry> featured;
      for (const std::string& entry : entries) {
        const size_t equals = entry.find('=');
        const size_t comma = entry.find(',', equals == entry.npos ? entry.size() : equals);
        const std::optional<int> id = ToInt(entry.substr(0, std::min(equals, comma)));
        if (!id) {
          std::cerr << "zav-services: no mod id in " << entry << '\n';
          return 1;
        }
        const std::string title =
            equals == entry.npos
                ? ""
                : entry.substr(equals + 1, comma == entry.npos ? entry.npos : comma - equals - 1);
        featured.push_back({*id, title, comma == entry.npos ? "" : entry.substr(comma + 1)});
      }
      return WithModStore(data, [&](ModStore& store) {
        for (FeaturedEntry& entry : featured) {
          const std::optional<ModRecord> mod = store.Find(entry.mod_id, 0);
          // A mod that the store doesn't know is no error here: without a title of its own it is
          // listed as "Featured".
          if (entry.title.empty()) entry.title = mod ? mod->name : "Featured";
        }
        store.SetFeatured(featured);
        return 0;
      });
    };
  });
}

}  // namespace zav
