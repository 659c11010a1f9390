/*
 * Adds "maps add" and "maps remove", which change what the map server offers. Each callback leaves
 * a function in the shared variable for main to call, and that function opens the mod store and
 * turns the outcome into an exit status.
 */
#include <iostream>

#include "mods/mod_desk.h"
#include "operator_desk.h"
#include "services/mods/server_maps.h"

namespace zav {

void AddMapCommands(CLI::App& command_line, OperatorCommand& chosen) {
  CLI::App& maps = *command_line.add_subcommand("maps", "The map server's entries");
  maps.require_subcommand(1);
  // Both subcommands write to the same entry, which works because exactly one of them is accepted
  // per run. The variables are static since the stored functions use them after this function has
  // returned.
  static std::string entry, file;
  CLI::App& add = *maps.add_subcommand("add",
                                       "Offer a bundle as ENTRY; an ENTRY ending with .txt is offered by "
                                       "its address");
  add.add_option("ENTRY", entry)->required();
  add.add_option("FILE", file, "The bundle")->required()->check(CLI::ExistingFile);
  add.callback([&chosen] {
    chosen = [](const std::string& data) {
      return WithModStore(data, [](ModStore& store) {
        // The result is the reason for a failure, and empty means success.
        const std::string failed = AddServerMap(store, entry, file);
        if (!failed.empty()) std::cerr << "zav-services: " << failed << '\n';
        return failed.empty() ? 0 : 1;
      });
    };
  });
  CLI::App& remove = *maps.add_subcommand("remove", "Stop offering ENTRY");
  remove.add_option("ENTRY", entry)->required();
  remove.callback([&chosen] {
    chosen = [](const std::string& data) {
      return WithModStore(data, [](ModStore& store) {
        // False means that there was no such entry, which counts as a failed command with status
        // 1.
        if (RemoveServerMap(store, entry)) return 0;
        std::cerr << "zav-services: no map " << entry << '\n';
        return 1;
      });
    };
  });
}

}  // namespace zav
