#pragma once

#include <array>
#include <string>

#include "platform/input/input.h"

struct SDL_Window;
union SDL_Event;
typedef struct _SDL_GameController SDL_GameController;

namespace zav {

// The window with its OpenGL ES 3 context, and the devices that report through it.
class Window {
 public:
  struct Options {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool offscreen = false;  // Needs no display.
  };

  // Throws if there is no display or no OpenGL ES 3.
  explicit Window(const Options& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Hands what has happened to the world: input, size, focus, minimising and closing.
  void PumpEvents(World& world);
  // Shows the default framebuffer of the context that is current on the calling thread.
  void Present();
  // On a software renderer the window has a second context, shared with the first, so that pictures can be
  // shown from another thread while the next one is drawn. The first is then current on a hidden window of
  // its own, and draws only into framebuffers that it makes.
  bool has_showing_context() const { return showing_context_ != nullptr; }
  // Makes the second context current on the calling thread, with this window as its surface, or lets it go
  // when the thread is done with it. While it is held there, Present is called from that thread alone.
  void HoldShowingContext(bool hold);
  bool minimised() const { return minimised_; }
  // What the window does as it gains or loses the keyboard: what is held is let go, and the game is told.
  static void TellFocus(World& world, bool focused);
  bool IsSoftwareRenderer() const;
  // Pixels.
  Vec2 Size() const;

 private:
  [[noreturn]] void Fail(const char* what);
  void OpenDrawingWindow();
  void OnWindowEvent(int what, World& world);
  void OnPointerEvent(const SDL_Event& event, Input& input);
  void OnPadEvent(const SDL_Event& event, Input& input);
  int PadNumber(int instance) const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // The one that draws; current on the thread that made the window.
  SDL_Window* drawing_window_ = nullptr;
  void* showing_context_ = nullptr;
  std::array<SDL_GameController*, Input::kMaxPads> pads_{};
  Vec2 mouse_;  // While the pointer is locked, it runs on past the edges.
  bool minimised_ = false;
};

}  // namespace zav
