#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

namespace zav {

class Transaction;

// The operator's desk: subcommands of zav-services that change or list what the services keep, beside a
// running server.
struct OperatorDesk {
  Transaction& transaction;
  int64_t now;  // Seconds since 1970, UTC.
  std::ostream& out;
};

// What a subcommand does once its arguments are read; throws std::runtime_error to refuse.
using OperatorTask = std::function<void(OperatorDesk&)>;

// Each subcommand adds itself to the command line, and leaves its task in `chosen` when it is picked.
using OperatorSetup = std::function<void(CLI::App& command_line, OperatorTask& chosen)>;
bool AddOperatorCommand(OperatorSetup setup);
void SetUpOperatorCommands(CLI::App& command_line, OperatorTask& chosen);

// The account of a nickname, ignoring case; throws when there is none.
int64_t AccountOf(Transaction& transaction, const std::string& nickname);

}  // namespace zav
