// revoke NICK: signs a player out everywhere.
#include <ostream>

#include "operator.h"
#include "services/account/sql.h"

namespace zav {

void AddRevokeCommand(CLI::App& command_line, OperatorCommand& chosen) {
  // The option writes through a reference during parsing, after this function has returned, so the
  // string lives on the heap and both lambdas share its ownership.
  auto nickname = std::make_shared<std::string>();
  CLI::App* command = command_line.add_subcommand("revoke", "Ends every session of a player");
  command->add_option("NICK", *nickname)->required();
  command->callback([&chosen, nickname] {
    chosen = [nickname](const std::string& data_folder) {
      return RunOnAccounts(data_folder, [&](Transaction& transaction, std::ostream& out) {
        // Sessions are rows in tokens, so deleting those of this user ends them all.
        Execute(transaction, "DELETE FROM tokens WHERE user_id = ?", AccountOf(transaction, *nickname));
        out << "Signed out " << *nickname << "\n";
      });
    };
  });
}

}  // namespace zav
