#include "app/game.h"

#include <malloc.h>
#include <unistd.h>

#include "app/locations.h"
#include "platform/assets/text.h"
#include "platform/device/device.h"
#include "platform/render/renderer.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"

namespace zav {
namespace {

constexpr int kSmallDeviceMb = 4096;

int MachineMemoryMb() { return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20); }

// Meshes, pictures and sounds come and go with every scene. Left to itself the allocator raises this
// threshold as they are freed, and then keeps the next scene's in a heap that only grows.
constexpr int kOwnMappingFrom = 256 << 10;  // Bytes.

}  // namespace

Game::Game(const Options& options)
    : options_(options),
      resources_(std::make_unique<Resources>(ContentFolders())),
      world_(std::make_unique<World>(*resources_, options.seed)) {
  mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
  world_->clock().launch_date = options.launch_date;
  world_->Install<DataFolder>(options.data_folder);
  world_->Use<Input>();

  Device& device = world_->Use<Device>();
  device.developer = options.developer;
  device.version = Version();
  // A run without a display must be the same on every machine, so it always counts as a small one.
  const bool offscreen = options.window.offscreen;
  device.screen_size = offscreen ? Vec2(options.window.width, options.window.height) : window().Size();
  device.software_renderer = offscreen || window().IsSoftwareRenderer();
  device.memory_mb = device.software_renderer ? kSmallDeviceMb : MachineMemoryMb();
  device.memory_mb = world_->Use<Settings>().GetInt("memory_mb", device.memory_mb);

  world_->Use<Renderer>().open_screen = [this] {
    Window& window = this->window();
    Renderer::Screen screen{.show = [&window] { window.Present(); }};
    if (window.has_showing_context()) {
      screen.hold_showing_context = [&window](bool hold) { window.HoldShowingContext(hold); };
    }
    return screen;
  };
}

Game::~Game() {
  world_->NotifyQuit();
  if (Preferences* preferences = world_->Existing<Preferences>()) preferences->Save();
}

Window& Game::window() {
  if (!window_) window_ = std::make_unique<Window>(options_.window);
  return *window_;
}

void ParseWindowSize(const std::string& text, Window::Options& window) {
  const auto sides = Split(text, 'x');
  window.width = ToInt(sides.front()).value_or(0);
  window.height = ToInt(sides.back()).value_or(0);
  if (sides.size() != 2 || window.width < 320 || window.height < 200 || window.width > 8192 ||
      window.height > 8192) {
    throw std::invalid_argument("--size takes WIDTHxHEIGHT, from 320x200 to 8192x8192");
  }
}

}  // namespace zav
