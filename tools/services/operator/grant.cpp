// grant NICK AMOUNT: pays a player cash, with a notification that the game pays out once.
#include <ostream>
#include <stdexcept>

#include "operator.h"
#include "services/account/social.h"

namespace zav {

void AddGrantCommand(CLI::App& command_line, OperatorCommand& chosen, ServiceClock clock) {
  // The options write through references into these two values. Shared pointers keep them alive
  // after this function returns, since both the callback and the function it stores hold copies.
  auto nickname = std::make_shared<std::string>();
  auto amount = std::make_shared<int64_t>(0);
  CLI::App* command = command_line.add_subcommand("grant", "Pays a player cash, with a notification");
  command->add_option("NICK", *nickname)->required();
  command->add_option("AMOUNT", *amount)->required();
  command->callback([&chosen, nickname, amount, clock] {
    chosen = [nickname, amount, clock](const std::string& data_folder) {
      return RunOnAccounts(data_folder, [&](Transaction& transaction, std::ostream& out) {
        // The clock is read when the command runs, after main has applied --date; during parsing
        // it would still give the system's time.
        const OperatorAnswer answer = GrantReward(transaction, *nickname, *amount, clock());
        // Throwing, not just printing, is what makes RunOnAccounts skip the commit and return 1.
        if (!answer.done) throw std::runtime_error(answer.line);
        out << answer.line << '\n';
      });
    };
  });
}

}  // namespace zav
