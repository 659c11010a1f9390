// message NICK TEXT: a notification from the operator.
#include <ostream>

#include "operator.h"
#include "services/account/inbox.h"

namespace zav {
namespace {

constexpr size_t kLongestMessage = 500;

[[maybe_unused]] const bool kAdded = AddOperatorCommand([](CLI::App& command_line, OperatorTask& chosen) {
  auto nickname = std::make_shared<std::string>();
  auto text = std::make_shared<std::string>();
  CLI::App* command = command_line.add_subcommand("message", "Sends a player a notification");
  command->add_option("NICK", *nickname)->required();
  command->add_option("TEXT", *text)->required();
  command->callback([&chosen, nickname, text] {
    chosen = [nickname, text](OperatorDesk& desk) {
      if (text->empty() || text->size() > kLongestMessage)
        throw std::runtime_error("a message has 1 to 500 bytes");
      AddNotification(desk.transaction, AccountOf(desk.transaction, *nickname), "message", *text, "",
                      desk.now);
      desk.out << "Sent to " << *nickname << "\n";
    };
  });
});

}  // namespace
}  // namespace zav
