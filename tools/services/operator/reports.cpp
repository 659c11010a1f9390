// reports: what players have reported, newest first.
#include <fmt/format.h>

#include <ostream>

#include "operator.h"
#include "services/account/sql.h"

namespace zav {
namespace {

constexpr const char* kReasons[] = {"gameplay", "chat", "other"};

[[maybe_unused]] const bool kAdded = AddOperatorCommand([](CLI::App& command_line, OperatorTask& chosen) {
  CLI::App* command = command_line.add_subcommand("reports", "Lists the reports of players");
  command->callback([&chosen] {
    chosen = [](OperatorDesk& desk) {
      Statement rows = Query(desk.transaction,
                             "SELECT r.created_at, a.nickname, b.nickname, r.reason, r.room FROM reports r"
                             " JOIN users a ON a.id = r.reporter_id JOIN users b ON b.id = r.reported_id"
                             " ORDER BY r.id DESC");
      int count = 0;
      for (; rows.Step(); ++count) {
        const int64_t reason = rows.Int(3);
        desk.out << fmt::format("{} {} reported {} for {}{}\n", rows.Text(0), rows.Text(1), rows.Text(2),
                                reason >= 0 && reason <= 2 ? kReasons[reason] : "?",
                                rows.Text(4).empty() ? "" : " in room " + rows.Text(4));
      }
      desk.out << count << (count == 1 ? " report\n" : " reports\n");
    };
  });
});

}  // namespace
}  // namespace zav
