// standing NICK STANDING [--type T] [--for 1d2h3m]: a warning or a ban, timed or not.
#include <ostream>
#include <set>

#include "operator.h"
#include "services/account/api.h"
#include "services/account/sql.h"

namespace zav {
namespace {

// "1d2h3m", any part left out; nothing for any other text or for no time at all.
std::optional<int64_t> ReadSpan(const std::string& text) {
  // A number of -1 means no digits are waiting for a unit, which is how "d" alone and a trailing
  // "12" are both refused.
  int64_t total = 0, number = -1;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      number = (number < 0 ? 0 : number) * 10 + (c - '0');
      // Checked after each digit, so a long run of digits stops here before number can overflow.
      if (number > 100'000) return std::nullopt;
    } else if (number >= 0 && (c == 'd' || c == 'h' || c == 'm')) {
      // Parts add up in seconds, in whatever order they come: "1d2h3m" gives 86400 + 7200 + 180 =
      // 93780.
      total += number * (c == 'd' ? 86400 : c == 'h' ? 3600 : 60);
      number = -1;
    } else {
      return std::nullopt;
    }
  }
  return number < 0 && total > 0 ? std::optional(total) : std::nullopt;
}

}  // namespace

void AddStandingCommand(CLI::App& command_line, OperatorCommand& chosen, ServiceClock clock) {
  struct Arguments {
    std::string nickname, standing, type = "Other", span;
  };
  // Shared with the callbacks because the options fill these fields after this function has
  // returned.
  auto given = std::make_shared<Arguments>();
  CLI::App* command =
      command_line.add_subcommand("standing", "Sets a player's standing; a timed ban ends in Good by itself");
  command->add_option("NICK", given->nickname)->required();
  command->add_option("STANDING", given->standing)
      ->required()
      ->check(CLI::IsMember({"Good", "Warned", "banned_chat", "banned_online", "banned_full"}));
  command->add_option("--type", given->type, "The reason of a ban")
      ->check(CLI::IsMember({"None", "Chat", "Gameplay", "Other"}))
      ->capture_default_str();
  command->add_option("--for", given->span, "How long a ban lasts, such as 1d2h3m; for ever without");
  command->callback([&chosen, given, clock] {
    chosen = [given, clock](const std::string& data_folder) {
      return RunOnAccounts(data_folder, [&](Transaction& transaction, std::ostream& out) {
        // Relies on the spellings allowed for STANDING above: a new kind of ban must also start
        // with "banned", or its type and end are dropped.
        const bool ban = given->standing.starts_with("banned");
        std::optional<int64_t> end;
        // A malformed span is an error even for Good or Warned, though a valid one has no effect
        // there.
        if (!given->span.empty()) {
          const std::optional<int64_t> span = ReadSpan(given->span);
          if (!span) throw std::runtime_error("a time is written as 1d2h3m");
          end = clock() + *span;
        }
        // All three columns are written together, so leaving a ban also resets its type to "None"
        // and clears its end; a null end on a ban means for ever.
        Execute(transaction, "UPDATE users SET standing = ?, ban_type = ?, ban_end = ? WHERE id = ?",
                given->standing, ban ? given->type : std::string("None"), ban ? end : std::nullopt,
                AccountOf(transaction, given->nickname));
        out << given->nickname << " is " << given->standing
            << (ban && end ? " until " + IsoDate(*end)
                : ban      ? " for ever"
                           : "")
            << "\n";
      });
    };
  });
}

}  // namespace zav
