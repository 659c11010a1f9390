/*
 * Keeps a table of commands by name, which other files fill at start-up, and runs one on a player
 * from a list of words.
 */
#include "drive/command.h"

#include <map>

#include "platform/assets/text.h"

namespace zav::drive {
namespace {

std::map<std::string, Command>& Commands() {
  // Built on first use, because AddCommands runs while the program starts, when the order between
  // files is not set.
  static std::map<std::string, Command> commands;
  return commands;
}

}  // namespace

bool AddCommands(std::initializer_list<Command> commands) {
  // A name already taken keeps its first command.
  for (const Command& command : commands) Commands().emplace(Words(command.usage).front(), command);
  return true;
}

void RunCommand(Player& player, const std::vector<std::string>& words) {
  const auto command = Commands().find(words.front());
  if (command == Commands().end()) throw Failure("there is no such command; see --help");
  try {
    Arguments arguments(words);
    command->second.run(player, arguments);
    // Checked after the run, so a command with surplus words has already taken effect.
    if (!arguments.empty()) throw std::invalid_argument("there are too many arguments");
  } catch (const std::invalid_argument& error) {
    throw Failure(fmt::format("{} ({})", error.what(), command->second.usage));
  }
  if (!player.world().failures().empty()) throw Failure(player.world().failures().front());
}

std::string CommandHelp() {
  std::string help;
  for (const auto& [name, command] : Commands())
    help += fmt::format("  {}\n      {}\n", command.usage, command.meaning);
  return help;
}

}  // namespace zav::drive
