/*
 * Runs in two roles, told apart by whether a data folder was given. Without one it is the parent,
 * which forks and starts this same program again for each wanted figure, with a new folder and the
 * start time. With one it is the child, which measures in its own process and prints the line
 * itself. The parent never reads the figures; it goes by exit statuses alone.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include "bench/figures.h"
#include "platform/storage/files.h"

namespace zav::bench {
namespace {

// Starts this program anew for one figure, so that loading it counts toward the first frame.
bool MeasureApart(const Figure& figure, bool quick) {
  const std::string data = MakeTemporaryFolder("zav-bench");
  const pid_t child = fork();
  if (child == 0) {
    execl("/proc/self/exe", "zav-bench", figure.name, quick ? "--quick=true" : "--quick=false", "--data",
          data.c_str(), "--launched-at", fmt::format("{}", Now()).c_str(), nullptr);
    // Reached only when execl fails. It skips the exit handlers and buffered output that were
    // copied from the parent.
    _exit(1);
  }
  // A wait that fails leaves -1 here, which counts as a failure.
  int status = -1;
  waitpid(child, &status, 0);
  RemovePath(data);
  return status == 0;
}

int Run(int argc, char** argv) {
  std::vector<std::string> known, wanted;
  for (const Figure& figure : Figures()) known.push_back(figure.name);
  Trial trial;
  bool quick = false;
  CLI::App command("Measures the real game, and prints a line of name, value and unit for each figure.",
                   "zav-bench");
  command.add_option("names", wanted, "The figures; all by default")->check(CLI::IsMember(known));
  command.add_flag("--quick", quick, "Only see that it runs");
  command.add_option("--data", trial.data_folder)->group("");
  command.add_option("--launched-at", trial.launched_at)->group("");
  CLI11_PARSE(command, argc, argv);
  if (quick) trial.length = 0.002f;

  bool all_ran = true;
  for (const Figure& figure : Figures()) {
    if (!wanted.empty() && !std::ranges::count(wanted, figure.name)) continue;
    if (trial.data_folder.empty()) {
      all_ran &= MeasureApart(figure, quick);
    } else {
      fmt::print("{} {:.2f} {}\n", figure.name, figure.measure(trial), figure.unit);
    }
  }
  return all_ran ? 0 : 1;
}

}  // namespace
}  // namespace zav::bench

int main(int argc, char** argv) {
  try {
    return zav::bench::Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "zav-bench: {}\n", error.what());
    return 1;
  }
}
