#pragma once

#include <memory>
#include <string>

#include "platform/assets/resources.h"
#include "platform/device/window.h"
#include "platform/scene/world.h"

namespace zav {

inline constexpr const char* kFirstScene = "Launch";

// The world with the application's systems installed: what the game, the scripted player and the
// benchmark all run.
class Game {
 public:
  struct Options {
    std::string data_folder;  // Empty for the user's own.
    Window::Options window;
    bool developer = false;
    uint64_t seed = 1;
    int64_t launch_date = 0;  // Seconds since 1970.
  };

  // Throws if the data folder cannot be written, or a window that is to be seen cannot be opened.
  explicit Game(const Options& options);
  ~Game();

  World& world() { return *world_; }
  // An offscreen window is only opened when it is first needed.
  Window& window();

 private:
  Options options_;
  std::unique_ptr<Window> window_;  // Its context must outlive all that was drawn with it.
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<World> world_;
};

// Reads "1280x720". Throws std::invalid_argument.
void ParseWindowSize(const std::string& text, Window::Options& window);

}  // namespace zav
