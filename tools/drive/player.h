#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/assets/image.h"
#include "platform/log/log.h"

namespace zav::drive {

// A line of the script did not hold.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Plays the real game on a fixed clock. Whatever runs frames throws Failure once a callback has failed.
class Player {
 public:
  static constexpr float kDefaultLimit = 30;  // Seconds.

  Player(const Game::Options& options, int frames_a_second);

  World& world() { return game_.world(); }
  Input& input() { return world().Use<Input>(); }

  // The game starts with its first scene when the first frame runs, unless a load came before that.
  void Load(const std::string& scene);
  void RunFrames(int count = 1);
  // One frame, with `draw` called where its picture would be made.
  void RunFrame(const std::function<void()>& draw);
  void Wait(float seconds);
  // Fails with "no `what` within ..." at the limit.
  void WaitFor(const std::string& what, float limit, const std::function<bool()>& holds);
  Image TakePicture();

  bool Shows(std::string_view text);
  bool CanClick(std::string_view widget);
  // Scrolls to the widget if need be, and gives the screen point to press.
  Vec2 Reach(const std::string& widget);
  void Click(const std::string& widget);
  // Then runs a frame.
  void Post(InputEvent event);
  // Plugs the first gamepad in if it is not.
  void PostPad(InputEvent event);

  // Looks among the lines after the last one that it found.
  bool TakeLogLine(std::string_view text);
  bool EverLogged(std::string_view text);

  // Called before every frame, while it is set.
  std::function<void()> pilot;
  bool pad_plugged = false;
  bool realtime = false;    // No frame ends before its time on the wall clock.
  std::string meet_folder;  // Where scripts of two players leave each other signals.
  // Real seconds that a frame waits for the answers of web requests in flight, so that the fixed clock does
  // not run past a request's time limit while a busy machine is still answering it; a request still ends at
  // its limit on the wall clock. A script that stalls the services shortens it, to get on with the test.
  float web_patience = kWebPatience;
  static constexpr float kWebPatience = 60;
  static constexpr float kStalledPatience = 3;

 private:
  void KeepToWallClock();

  std::mutex log_mutex_;
  std::vector<std::string> log_;
  size_t log_read_ = 0;
  LogListener listener_;
  Game game_;
  float frame_length_;
  bool started_ = false;
  std::chrono::steady_clock::time_point next_frame_due_;
};

}  // namespace zav::drive
