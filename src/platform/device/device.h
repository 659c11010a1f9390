#pragma once

#include <string>

#include "platform/math/vector.h"
#include "platform/scene/system.h"

namespace zav {

// The machine and the application, as the game sees them. The game counts as the phone build everywhere.
class Device : public System {
 public:
  explicit Device(World&) {}

  // Set by the application.
  Vec2 screen_size{1280, 720};     // Pixels.
  bool developer = false;          // This is the development environment.
  bool software_renderer = false;  // Pictures are drawn by the processor.
  int memory_mb = 4096;            // A small figure on a software renderer, so that light defaults apply.
  std::string version;
  float drawn_fps = 60;  // Pictures a second, smoothed; game frames may be more.

  // Set by the game.
  int frame_cap = 60;           // Pictures a second; 0 for no cap.
  int capture_frame_rate = 0;   // If set, each picture is this share of a second, however long it takes.
  bool pointer_locked = false;  // The pointer is hidden, and only its motion counts.
  // Ends the application after this frame.
  void Quit() { quitting_ = true; }
  bool quitting() const { return quitting_; }
  // Ends it, to start it again with the same arguments.
  void Relaunch() {
    relaunching_ = true;
    Quit();
  }
  bool relaunching() const { return relaunching_; }

 private:
  bool quitting_ = false;
  bool relaunching_ = false;
};

}  // namespace zav
