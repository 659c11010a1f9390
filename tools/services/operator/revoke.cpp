// revoke NICK: signs a player out everywhere.
#include <ostream>

#include "operator.h"
#include "services/account/sql.h"

namespace zav {
namespace {

[[maybe_unused]] const bool kAdded = AddOperatorCommand([](CLI::App& command_line, OperatorTask& chosen) {
  auto nickname = std::make_shared<std::string>();
  CLI::App* command = command_line.add_subcommand("revoke", "Ends every session of a player");
  command->add_option("NICK", *nickname)->required();
  command->callback([&chosen, nickname] {
    chosen = [nickname](OperatorDesk& desk) {
      Execute(desk.transaction, "DELETE FROM tokens WHERE user_id = ?",
              AccountOf(desk.transaction, *nickname));
      desk.out << "Signed out " << *nickname << "\n";
    };
  });
});

}  // namespace
}  // namespace zav
