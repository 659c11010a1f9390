#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <span>

#include "drive/command.h"
#include "drive/script.h"
#include "platform/storage/files.h"

namespace zav::drive {
namespace {

constexpr int64_t kLaunchDate = 1'780'315'200;  // A noon in June 2026.

struct Setup {
  Game::Options game{.window = {.offscreen = true}, .launch_date = kLaunchDate};
  int frames_a_second = 60;
  bool realtime = false;
  std::string meet_folder;
  std::string failure_picture;
};

void SaveFailurePicture(Player& player, const std::string& file) try {
  player.pilot = nullptr;
  WriteWholeFile(file, EncodePng(player.TakePicture()));
  fmt::print(stderr, "picture: {}\n", file);
} catch (const std::exception& error) {
  fmt::print(stderr, "no picture: {}\n", error.what());
}

// One run of the game, from launch to its end.
bool RunLaunch(Setup setup, std::span<const Line> lines) {
  // `developer` at the top stands for the option, so that a journey can ask for it.
  for (; !lines.empty() && lines.front().text == "developer"; lines = lines.subspan(1))
    setup.game.developer = true;
  Player player(setup.game, setup.frames_a_second);
  player.realtime = setup.realtime;
  player.meet_folder = setup.meet_folder;
  for (const Line& line : lines) {
    try {
      RunCommand(player, line.words);
    } catch (const std::exception& error) {
      fmt::print(stderr, "FAILED {}: {}\n  {}\n", line.where, line.text, error.what());
      SaveFailurePicture(player, setup.failure_picture);
      return false;
    }
  }
  return true;
}

// Each launch is a process of its own, so that nothing but the data folder carries over. The parent, which
// never touches the game, gets the result; a child gets its lines.
std::variant<bool, std::span<const Line>> ForkLaunches(std::span<const Line> lines, const std::string& data) {
  for (auto first = lines.begin();;) {
    // A new install that shares the last one's services.
    if (first != lines.begin() && (first - 1)->words == std::vector<std::string>{"relaunch", "new-install"}) {
      for (const std::string& name : ListFolder(data)) {
        if (name != "services") RemovePath(data + "/" + name);
      }
    }
    const auto last = std::find_if(first, lines.end(), [](const Line& line) {
      return line.words[0] == "relaunch" || line.words[0] == "wait-relaunch";
    });
    // A launch that waits for the game's own relaunch ends with the wait.
    const auto end = last != lines.end() && last->words[0] == "wait-relaunch" ? last + 1 : last;
    const pid_t child = fork();
    if (child == 0) return std::span(first, end);
    int status = -1;
    waitpid(child, &status, 0);
    if (child > 0 && WIFSIGNALED(status))
      fmt::print(stderr, "FAILED: the game crashed: {}\n", strsignal(WTERMSIG(status)));
    if (status != 0 || last == lines.end()) return status == 0;
    first = last + 1;
  }
}

int Run(int argc, char** argv) {
  Setup setup;
  std::string script, size = "1280x720";
  CLI::App command("Plays Zav from a script, on a fixed clock and without a display.", "zav-drive");
  command.add_option("script", script, "The script; - for standard input")->required();
  command.add_option("--data", setup.game.data_folder, "Data folder; a temporary one by default")
      ->type_name("DIR");
  command.add_option("--size", size, "Size of the screen")->type_name("WxH");
  command.add_option("--fps", setup.frames_a_second, "Frames a second")->check(CLI::Range(1, 1000));
  command.add_option("--seed", setup.game.seed, "Seed of the random source");
  command.add_flag("--developer", setup.game.developer, "Show the developer tools");
  command.add_flag(
      "--realtime", setup.realtime,
      "Run no faster than the wall clock, and on today's date, as services shared with others expect");
  command
      .add_option("--meet", setup.meet_folder,
                  "A folder where this script and another one leave each other signals")
      ->type_name("DIR");
  command.footer("Commands, one a line; # begins a comment and texts stand in double quotes:\n" +
                 CommandHelp() +
                 "  include FILE [TIMES]\n      runs another script, once or as often as asked\n"
                 "  relaunch [new-install]\n      ends the game and starts it again on the same data folder, "
                 "or as a new\n"
                 "      install that keeps only the services' data\n"
                 "  developer\n      as the first line of a launch, the same as --developer");
  try {
    command.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return command.exit(request);
  }
  ParseWindowSize(size, setup.game.window);
  const std::vector<Line> lines = ReadScript(script);
  setup.failure_picture = (script == "-" ? "script" : script.substr(script.rfind('/') + 1)) + ".failed.png";

  const bool temporary = setup.game.data_folder.empty();
  if (temporary) setup.game.data_folder = MakeTemporaryFolder("zav-drive");
  if (setup.game.data_folder.empty()) throw std::runtime_error("cannot make a temporary data folder");
  const auto role = ForkLaunches(lines, setup.game.data_folder);
  if (const auto* own_lines = std::get_if<std::span<const Line>>(&role))
    return RunLaunch(setup, *own_lines) ? 0 : 1;
  if (temporary) RemovePath(setup.game.data_folder);
  return std::get<bool>(role) ? 0 : 1;
}

}  // namespace
}  // namespace zav::drive

int main(int argc, char** argv) {
  try {
    return zav::drive::Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "zav-drive: {}\n", error.what());
    return 1;
  }
}
