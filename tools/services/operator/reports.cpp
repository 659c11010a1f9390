// reports: lists what players reported, oldest first.
#include <ostream>

#include "operator.h"
#include "services/account/social.h"

namespace zav {

void AddReportsCommand(CLI::App& command_line, OperatorCommand& chosen) {
  CLI::App* command = command_line.add_subcommand("reports", "Lists what players reported");
  // Parsing the subcommand only stores the job in chosen, held by reference, so the caller's
  // object must outlive parsing; the accounts are read once chosen is called with a folder.
  command->callback([&chosen] {
    chosen = [](const std::string& data_folder) {
      return RunOnAccounts(data_folder, [](Transaction& transaction, std::ostream& out) {
        for (const std::string& line : ListReports(transaction)) out << line << '\n';
      });
    };
  });
}

}  // namespace zav
