/*
 * Adds the "mods" commands, which fill or change the mod catalogue and set the switches that make
 * the mod service misbehave for tests. Parsing puts the arguments into static variables and stores
 * one function, which main calls later and which reads those variables inside WithModStore. The
 * work reports failure as a text, which becomes the exit status.
 */
#include <ctime>
#include <iostream>

#include "mods/mod_desk.h"
#include "operator_desk.h"
#include "services/mods/mod_catalogue.h"
#include "services/mods/mod_store.h"

namespace zav {
namespace {

// Reads the system's time. AddModCommands is given no clock, so --date does not affect the times
// passed on below.
int64_t Now() { return static_cast<int64_t>(std::time(nullptr)); }

// Turns the text of a failure into an exit status: empty gives 0, anything else is printed and
// gives 1.
int Told(const std::string& failure) {
  if (failure.empty()) return 0;
  std::cerr << "zav-services: " << failure << '\n';
  return 1;
}

}  // namespace

void AddModCommands(CLI::App& command_line, OperatorCommand& chosen) {
  CLI::App& mods = *command_line.add_subcommand("mods", "The mod service's catalogue and test switches");
  mods.require_subcommand(1);

  // Static, like the other argument variables here, because the options keep references to them
  // and the stored functions read them after this function has returned.
  static int count = 0;
  static uint32_t seed = 1;
  CLI::App& generate = *mods.add_subcommand("generate", "Add generated mods of every kind");
  // The range is checked during parsing, so a count of 0 is refused before the store is opened.
  generate.add_option("COUNT", count)->required()->check(CLI::Range(1, 100'000));
  generate.add_option("--seed", seed, "The same seed gives the same mods")->capture_default_str();
  generate.callback([&chosen] {
    chosen = [](const std::string& data) {
      return WithModStore(data, [](ModStore& store) {
        store.SetSwitch("generated", 1);
        return Told(GenerateCatalogue(store, count, seed, Now()));
      });
    };
  });

  // Shared by publish and remove, of which one run accepts just one.
  static int64_t id = 0;
  static std::string file, version;
  CLI::App& publish = *mods.add_subcommand("publish", "Publish a zip as a newer file of a mod");
  publish.add_option("ID", id)->required();
  publish.add_option("FILE", file, "A zip, or @ for the mod's newest file once more")->required();
  publish.add_option("VERSION", version)->required();
  publish.callback([&chosen] {
    chosen = [](const std::string& data) {
      return WithModStore(
          data, [](ModStore& store) { return Told(PublishModFile(store, id, file, version, Now())); });
    };
  });

  CLI::App& remove = *mods.add_subcommand("remove", "Remove a mod with its files");
  remove.add_option("ID", id)->required();
  remove.callback([&chosen] {
    chosen = [](const std::string& data) {
      return WithModStore(data, [](ModStore& store) {
        // RemoveMod answers with a bool, so the text that Told expects is made here.
        return Told(RemoveMod(store, id) ? "" : "no mod " + std::to_string(id));
      });
    };
  });

  static int pages = 0;
  CLI::App& fail = *mods.add_subcommand("fail-after",
                                        "Let the next PAGES list requests pass, then fail the rest; "
                                        "a negative count heals it");
  fail.add_option("PAGES", pages)->required()->allow_extra_args(false);
  fail.callback([&chosen] {
    chosen = [](const std::string& data) {
      return WithModStore(data, [](ModStore& store) {
        // The switch holds one more than the pages to let pass, which leaves 0 free to mean off: 2
        // pages are stored as 3, 0 pages as 1, and -1 as 0.
        store.SetSwitch("fail_after", pages < 0 ? 0 : pages + 1);
        return 0;
      });
    };
  });

  CLI::App& cut = *mods.add_subcommand("cut-reply", "Cut the next reply of the mod service short");
  cut.callback([&chosen] {
    chosen = [](const std::string& data) {
      return WithModStore(data, [](ModStore& store) {
        // Stored in the database, so the switch outlasts this process and can reach a service that
        // uses the same data folder.
        store.SetSwitch("cut_reply", 1);
        return 0;
      });
    };
  });
}

}  // namespace zav
