// message NICK TEXT: sends a player a notification.
#include <ostream>
#include <stdexcept>

#include "operator.h"
#include "services/account/social.h"

namespace zav {

void AddMessageCommand(CLI::App& command_line, OperatorCommand& chosen, ServiceClock clock) {
  // Held by shared pointers because parsing fills them, and the stored function reads them, after
  // this function has returned.
  auto nickname = std::make_shared<std::string>();
  auto text = std::make_shared<std::string>();
  CLI::App* command = command_line.add_subcommand("message", "Sends a player a notification");
  command->add_option("NICK", *nickname)->required();
  command->add_option("TEXT", *text)->required();
  command->callback([&chosen, nickname, text, clock] {
    // Captures copies of the pointers and the clock, so it depends on nothing local to the
    // callback.
    chosen = [nickname, text, clock](const std::string& data_folder) {
      return RunOnAccounts(data_folder, [&](Transaction& transaction, std::ostream& out) {
        const OperatorAnswer answer = SendMessage(transaction, *nickname, *text, clock());
        // A refusal must leave as an exception: if the task returned normally, RunOnAccounts would
        // commit and report success.
        if (!answer.done) throw std::runtime_error(answer.line);
        out << answer.line << '\n';
      });
    };
  });
}

}  // namespace zav
