#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <string>

namespace zav {

// The operator's commands: each adds itself to the command line and, once chosen, runs instead of the
// server against the data folder, beside a live server or without one. It returns the program's exit code.
using OperatorCommand = std::function<int(const std::string& data_folder)>;

void AddModCommands(CLI::App& command_line, OperatorCommand& chosen);
void AddFeaturedCommands(CLI::App& command_line, OperatorCommand& chosen);
void AddMapCommands(CLI::App& command_line, OperatorCommand& chosen);
void AddRequestsCommand(CLI::App& command_line, OperatorCommand& chosen);

}  // namespace zav
