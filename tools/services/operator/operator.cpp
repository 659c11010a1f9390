#include "operator.h"

#include <stdexcept>
#include <vector>

#include "services/account/sql.h"

namespace zav {
namespace {

std::vector<OperatorSetup>& Setups() {
  static std::vector<OperatorSetup> setups;
  return setups;
}

}  // namespace

bool AddOperatorCommand(OperatorSetup setup) {
  Setups().push_back(std::move(setup));
  return true;
}

void SetUpOperatorCommands(CLI::App& command_line, OperatorTask& chosen) {
  for (const OperatorSetup& setup : Setups()) setup(command_line, chosen);
}

int64_t AccountOf(Transaction& transaction, const std::string& nickname) {
  Statement account = Query(transaction, "SELECT id FROM users WHERE nickname = ?", nickname);
  if (!account.Step()) throw std::runtime_error("there is no account \"" + nickname + "\"");
  return account.Int(0);
}

}  // namespace zav
