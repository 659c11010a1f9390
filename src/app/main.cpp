/*
 * Starts the game from the command line, plays it until the device says to quit, and launches the
 * program again if the game asked for that. The options make one Game, whose first scene must load
 * before play begins. Each turn of the loop then pumps the window's events, measures the real time
 * since the last turn, and runs and draws that much of the game. An exception that leaves Run ends
 * in main as a line on stderr and exit code 1.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <random>
#include <thread>

#include "app/game.h"
#include "app/locations.h"
#include "platform/audio/audio.h"
#include "platform/device/device.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"

namespace zav {
namespace {

using RealClock = std::chrono::steady_clock;
using RealSpan = std::chrono::duration<float>;

constexpr float kLongestCatchUp = 0.25f;  // Seconds; after a longer stall the game just goes on.
constexpr std::chrono::milliseconds kMinimisedNap(50);
constexpr int kRelaunch = -1;  // Run's answer when the game asks to start again.

// On a slow renderer several game frames make one picture.
void RunPicture(Game& game, float seconds) {
  // Rounded up so that no frame exceeds kLongestFrame: a time 2.5 times as long becomes 3 equal
  // frames, and only the last is drawn.
  const int frames = std::max(1, static_cast<int>(std::ceil(seconds / Clock::kLongestFrame)));
  for (int i = 1; i < frames; ++i) game.world().RunFrame(seconds / frames);
  game.world().RunFrame(seconds / frames, [&] {
    game.world().Use<Renderer>().Draw();
    game.world().Use<Renderer>().Present();
  });
}

void Play(Game& game) {
  Device& device = game.world().Use<Device>();
  float picture_seconds = 1.0f / 60;
  for (RealClock::time_point last = RealClock::now(), due = last; !device.quitting();) {
    game.window().PumpEvents(game.world());
    const RealClock::time_point now = RealClock::now();
    // Resetting `last` before the minimised check keeps a minimised spell from being made up
    // later. The lower bound keeps picture_seconds above zero for the division below.
    const float seconds = Clamp(RealSpan(now - std::exchange(last, now)).count(), 1e-4f, kLongestCatchUp);
    if (game.window().minimised()) {
      std::this_thread::sleep_for(kMinimisedNap);
      continue;
    }
    RunPicture(game, device.capture_frame_rate > 0 ? 1.0f / device.capture_frame_rate : seconds);
    picture_seconds = Lerp(picture_seconds, seconds, 0.1f);
    device.drawn_fps = 1 / picture_seconds;

    if (device.frame_cap <= 0) continue;
    const auto period = std::chrono::duration_cast<RealClock::duration>(RealSpan(1.0f / device.frame_cap));
    // Each deadline builds on the last, so a slightly late wake-up does not add up. At a cap of 50
    // they lie 20 ms apart; a loop that has missed its deadline starts again from now instead of
    // rushing.
    due = std::max(due + period, RealClock::now());
    std::this_thread::sleep_until(due);
  }
}

int Run(int argc, char** argv) {
  Game::Options options{
      .window = {.title = "Zav"}, .seed = std::random_device()(), .launch_date = std::time(nullptr)};
  std::string size = "1280x720";
  CLI::App command("Zav, a motorbike riding and racing game.", "zav");
  command.add_option("--data", options.data_folder, "Folder for saves and settings")->type_name("DIR");
  command.add_flag("--developer", options.developer, "Show the developer tools");
  command.add_option("--size", size, "Size of the window")->type_name("WxH");
  command.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
  command.set_version_flag("--version", "Zav " + Version());
  try {
    command.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // Help and version requests arrive as CLI::Success; a mistaken argument throws something else,
    // which main reports.
    return command.exit(request);
  }
  ParseWindowSize(size, options.window);

  Game game(options);
  game.world().Use<Audio>().OpenDevice();
  const auto first = game.world().scenes().Load(kFirstScene);
  game.world().RunFrame(0);
  if (!first->finished.value()) return 1;  // The loader has said why.
  Play(game);
  return game.world().Use<Device>().relaunching() ? kRelaunch : 0;
}

}  // namespace
}  // namespace zav

int main(int argc, char** argv) {
  try {
    const int result = zav::Run(argc, argv);
    // A new start with the same arguments, once the game has ended and written all it keeps.
    if (result == zav::kRelaunch) execv("/proc/self/exe", argv);
    // execv returns only when it fails, so a relaunch that gets here is an error.
    return result == zav::kRelaunch ? 1 : result;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "zav: %s\n", error.what());
    return 1;
  }
}
