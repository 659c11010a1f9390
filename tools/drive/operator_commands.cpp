// The operator's desk of the services that the game uses, and the game's own relaunch.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include <fmt/format.h>

#include "drive/command.h"
#include "platform/device/device.h"
#include "platform/storage/data_folder.h"
#include "services/account/api.h"

namespace zav::drive {
namespace {

// Runs zav-services beside this program on the game's own service data, on the game's date. The variable
// ZAV_SERVICES_DATA names the data of shared services instead. An argument "data:PATH" names a file in the
// game's data folder.
void RunOperator(Player& player, Arguments& arguments) {
  const char* shared = std::getenv("ZAV_SERVICES_DATA");
  std::vector<std::string> words = {
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zav-services", "--data",
      shared ? shared : player.world().Use<DataFolder>().PathOf("services"), "--date",
      IsoDate(player.world().clock().Date())};
  while (!arguments.empty()) {
    std::string word = arguments.Take();
    if (word.starts_with("data:")) word = player.world().Use<DataFolder>().PathOf(word.substr(5));
    words.push_back(std::move(word));
  }
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) throw Failure("no pipe for the operator's command");
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipe_ends[1], STDOUT_FILENO);
    close(pipe_ends[0]);
    close(pipe_ends[1]);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(pipe_ends[1]);
  // What it prints is shown, and noted as "operator" for the script to look at.
  std::string said;
  char buffer[4096];
  for (ssize_t got; (got = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) said.append(buffer, got);
  close(pipe_ends[0]);
  fmt::print("{}", said);
  notes["operator"] = said;
  int status = -1;
  if (child < 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw Failure("the operator's command failed");
}

constexpr float kRelaunchLimit = 60;  // Seconds.

void WaitRelaunch(Player& player, Arguments& arguments) {
  const float limit = arguments.TakeOr(kRelaunchLimit);
  const double deadline = player.world().clock().unscaled_time + limit;
  while (!player.world().Use<Device>().relaunching()) {
    if (player.world().clock().unscaled_time > deadline) throw Failure("the game did not start again");
    player.Wait(0.1f);
  }
}

[[maybe_unused]] const bool kAdded = AddCommands({
    {"operator ARGS...",
     "runs a zav-services subcommand on the services that this game uses; data:PATH names a file in the data "
     "folder; what it prints is noted as operator",
     RunOperator},
    {"wait-relaunch [SECONDS]",
     "waits until the game starts itself again; the script goes on in the new launch", WaitRelaunch},
});

}  // namespace
}  // namespace zav::drive
