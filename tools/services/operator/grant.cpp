// grant NICK AMOUNT: a cash reward, delivered as a notification.
#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <ostream>

#include "operator.h"
#include "services/account/inbox.h"

namespace zav {
namespace {

[[maybe_unused]] const bool kAdded = AddOperatorCommand([](CLI::App& command_line, OperatorTask& chosen) {
  auto nickname = std::make_shared<std::string>();
  auto amount = std::make_shared<int>();
  CLI::App* command = command_line.add_subcommand("grant", "Gives a player cash, which the game pays once");
  command->add_option("NICK", *nickname)->required();
  command->add_option("AMOUNT", *amount)->required()->check(CLI::Range(1, 1'000'000));
  command->callback([&chosen, nickname, amount] {
    chosen = [nickname, amount](OperatorDesk& desk) {
      const int64_t user = AccountOf(desk.transaction, *nickname);
      const nlohmann::json data = {{"amount", *amount}, {"type", "currency"}};
      AddNotification(desk.transaction, user, "reward", fmt::format("You received {} cash!", *amount),
                      data.dump(), desk.now);
      desk.out << "Granted " << *amount << " to " << *nickname << "\n";
    };
  });
});

}  // namespace
}  // namespace zav
