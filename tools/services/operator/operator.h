#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

#include "operator_desk.h"

namespace zav {

class Transaction;

// The operator's commands on accounts, each in its own file.
using ServiceClock = std::function<int64_t()>;  // Seconds since 1970, UTC.
void AddStandingCommand(CLI::App& command_line, OperatorCommand& chosen, ServiceClock clock);
void AddRevokeCommand(CLI::App& command_line, OperatorCommand& chosen);
void AddGrantCommand(CLI::App& command_line, OperatorCommand& chosen, ServiceClock clock);
void AddMessageCommand(CLI::App& command_line, OperatorCommand& chosen, ServiceClock clock);
void AddReportsCommand(CLI::App& command_line, OperatorCommand& chosen);

// Runs `task` in one transaction on the accounts of the data folder; a thrown error is told, and changes
// nothing.
int RunOnAccounts(const std::string& data_folder,
                  const std::function<void(Transaction&, std::ostream&)>& task);
// The account of a nickname, ignoring case; throws when there is none.
int64_t AccountOf(Transaction& transaction, const std::string& nickname);

}  // namespace zav
