/*
 * Adds "requests", which prints the request lines kept in the mod store to standard output, so
 * they can be piped apart from the errors.
 */
#include <iostream>

#include "mods/mod_desk.h"
#include "operator_desk.h"
#include "services/mods/mod_store.h"

namespace zav {

void AddRequestsCommand(CLI::App& command_line, OperatorCommand& chosen) {
  CLI::App& requests = *command_line.add_subcommand(
      "requests",
      "The mod service's requests, one a line: time, status and what was asked for, without its key");
  // Stores the listing for later, as the data folder is known for certain once parsing has ended.
  requests.callback([&chosen] {
    chosen = [](const std::string& data) {
      return WithModStore(data, [](ModStore& store) {
        for (const std::string& line : store.Requests()) std::cout << line << '\n';
        return 0;
      });
    };
  });
}

}  // namespace zav
