// Commands by which the scripts of two players keep in step, and reach the services that they share.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "drive/command.h"
#include "platform/assets/resources.h"
#include "platform/storage/data_folder.h"

namespace zav::drive {
namespace {

namespace fs = std::filesystem;

constexpr float kSignalPatience = 60;  // Real seconds.

// A signal is a file of its name. Names are plain, so that no script writes outside the folder.
fs::path SignalFile(Player& player, const std::string& name) {
  if (player.meet_folder.empty()) throw Failure("signals need --meet DIR");
  const bool plain = !name.empty() && name.size() <= 64 && std::ranges::all_of(name, [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
  });
  if (!plain) throw Failure("a signal's name is letters, digits, - and _");
  fs::create_directories(player.meet_folder);
  return fs::path(player.meet_folder) / name;
}

void Signal(Player& player, Arguments& arguments) {
  const fs::path file = SignalFile(player, arguments.Take());
  WriteWholeFile(file.string(), "");
}

// The game runs on while it waits, on its own clock; the limit is in real seconds.
void WaitSignal(Player& player, Arguments& arguments) {
  const fs::path file = SignalFile(player, arguments.Take());
  const float limit = arguments.TakeOr(kSignalPatience);
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(limit);
  while (!fs::exists(file)) {
    if (std::chrono::steady_clock::now() > end)
      throw Failure(fmt::format("no signal {} within {} s", file.filename().string(), limit));
    player.RunFrames();
  }
}

// The services' own folder: the shared one that the pair runner names, else the game's own.
std::string ServicesFolder(Player& player) {
  if (const char* shared = std::getenv("ZAV_SERVICES_DATA"); shared && *shared) return shared;
  return player.world().Use<DataFolder>().PathOf("services");
}

// zav-services lies beside zav-drive.
void Operator(Player& player, Arguments& arguments) {
  std::vector<std::string> words{(fs::read_symlink("/proc/self/exe").parent_path() / "zav-services").string(),
                                 "--data", ServicesFolder(player)};
  while (!arguments.empty()) words.push_back(arguments.Take());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = -1;
  if (child < 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw Failure("the operator's command failed");
}

[[maybe_unused]] const bool kAdded = AddCommands({
    {"signal NAME", "tells the other script of --meet that NAME has happened", Signal},
    {"wait-signal NAME [SECONDS]",
     "runs the game until the other script signals NAME, failing after SECONDS (60) of real time",
     WaitSignal},
    {"operator ARGS...", "runs a zav-services command against the services that this game uses", Operator},
});

}  // namespace
}  // namespace zav::drive
