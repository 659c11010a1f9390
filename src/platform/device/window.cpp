/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into the game's own. The
 * constructor picks a video driver, makes the context and, on a software renderer, adds a hidden
 * window whose context takes over the drawing. PumpEvents then drains the queue, handing window,
 * pointer and pad events to their handlers, which post to Input or notify the world. Positions
 * leave here in drawable pixels with y pointing up, whereas SDL counts from the top.
 */
#include "platform/device/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>

#include <utility>

#include "platform/device/device.h"
#include "platform/scene/world.h"

namespace zav {
namespace {

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 200;

// SDL numbers the middle button before the right one, so a cast would swap them. Further buttons
// give nothing and are dropped.
std::optional<MouseButton> ButtonOf(int button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::kLeft;
    case SDL_BUTTON_RIGHT: return MouseButton::kRight;
    case SDL_BUTTON_MIDDLE: return MouseButton::kMiddle;
    default: return std::nullopt;
  }
}

// With no display SDL falls back to drivers that show nothing.
bool HasDisplay() {
  // Null before SDL_Init has succeeded, so this is asked after it. A driver named in the
  // environment counts as a display, whatever it shows.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

// Keeps the graphics driver's libraries loaded until the process ends. The driver holds some memory to
// the end; once unloaded, a leak checker can no longer tell that memory from the game's.
void PinGraphicsDriver() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const std::string_view name = info->dlpi_name;
        if (name.find("_dri.so") != name.npos || name.find("libgallium") != name.npos ||
            name.find("libLLVM") != name.npos || name.find("libEGL_mesa") != name.npos) {
          // RTLD_NOLOAD loads nothing new: it finds the library already in memory, and
          // RTLD_NODELETE marks it to stay.
          dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        }
        // Zero goes on to the next library; anything else would end the walk.
        return 0;
      },
      nullptr);
}

// Without a runtime folder no Wayland compositor can be reached, and trying prints a line of its own.
void SkipUnreachableWayland() {
  if (SDL_getenv("SDL_VIDEODRIVER") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("WAYLAND_SOCKET") ||
      SDL_getenv("XDG_RUNTIME_DIR")) {
    return;
  }
  // Keeps the order SDL would try them in: "x11,wayland,offscreen" becomes "x11,offscreen". SDL
  // reads the hint in SDL_Init, so it must be set before.
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string_view name = SDL_GetVideoDriver(i);
    if (name != "wayland") drivers += fmt::format("{}{}", drivers.empty() ? "" : ",", name);
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

}  // namespace

Window::Window(const Options& options) {
  // Fingers and mouse are posted separately; without these two hints SDL would also report each as
  // the other, and one tap would count twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (options.offscreen) {
    // At normal priority the environment variable SDL_VIDEODRIVER would win over this hint.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Otherwise SDL would catch an interrupt and turn it into a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    SkipUnreachableWayland();
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display");
  // Drops what failed drivers left behind, so that a later Fail does not quote it as the reason.
  SDL_ClearError();
  if (!options.offscreen && !HasDisplay()) Fail("there is no display");
  if (!options.offscreen) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);

  // The attributes take effect when the window and context are created, so they come first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  // Also covers a window that could not be made, as context_ is then still null.
  if (!context_) Fail("OpenGL ES 3 is not available");
  // The driver's libraries are loaded by now, since a context exists.
  PinGraphicsDriver();
  SDL_SetWindowMinimumSize(window_, kSmallestWidth, kSmallestHeight);
  // Applies to the context that is current, so it comes before OpenDrawingWindow, which makes
  // another one current. A software renderer does not wait for the display.
  SDL_GL_SetSwapInterval(IsSoftwareRenderer() ? 0 : 1);
  if (IsSoftwareRenderer()) OpenDrawingWindow();
}

// Without a second context the pictures are shown from the thread that draws them, as on a graphics card.
void Window::OpenDrawingWindow() {
  // The new context shares textures and buffers with the window's, which must still be current
  // here.
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
  drawing_window_ = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  void* drawing = drawing_window_ ? SDL_GL_CreateContext(drawing_window_) : nullptr;
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
  if (drawing) {
    // The roles change: the window's first context now shows, and the new one, already current on
    // the hidden window, draws.
    showing_context_ = std::exchange(context_, drawing);
    return;
  }
  if (drawing_window_) SDL_DestroyWindow(std::exchange(drawing_window_, nullptr));
  // The failed attempt may have changed what is current, and drawing goes on with the first
  // context.
  SDL_GL_MakeCurrent(window_, context_);
  SDL_ClearError();
}

void Window::HoldShowingContext(bool hold) {
  // A context can be current on one thread at a time, so a thread must let it go before another
  // takes it.
  SDL_GL_MakeCurrent(hold ? window_ : nullptr, hold ? showing_context_ : nullptr);
  // SDL keeps what is current in storage of the thread's own, which it frees by itself only for its threads.
  if (!hold) SDL_TLSCleanup();
}

Window::~Window() {
  // Contexts go before the windows they draw on, and SDL itself goes last.
  SDL_GL_DeleteContext(context_);
  if (showing_context_) SDL_GL_DeleteContext(showing_context_);
  if (drawing_window_) SDL_DestroyWindow(drawing_window_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

// Shuts SDL down itself, because the destructor does not run when the constructor throws. The
// error text is copied first, as SDL_Quit discards it.
void Window::Fail(const char* what) {
  const std::string reason = SDL_GetError();
  SDL_Quit();
  throw std::runtime_error(reason.empty() ? what : fmt::format("{} ({})", what, reason));
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

bool Window::IsSoftwareRenderer() const {
  constexpr unsigned kRendererName = 0x1F01;
  // Needs a context current on the calling thread; without one glGetString has no name to give.
  const auto get_string = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const std::string_view name = get_string(kRendererName);
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software", "SwiftShader"},
                             [&](const char* known) { return name.find(known) != name.npos; });
}

Vec2 Window::Size() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  // At least 1 by 1, so that dividing by a side stays possible.
  return Vec2(std::max(width, 1), std::max(height, 1));
}

void Window::PumpEvents(World& world) {
  Input& input = world.Use<Input>();
  const SDL_bool locked = world.Use<Device>().pointer_locked ? SDL_TRUE : SDL_FALSE;
  // Set before polling, so that the motion below is read in the mode the game asked for.
  if (SDL_GetRelativeMouseMode() != locked) SDL_SetRelativeMouseMode(locked);
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT: world.Use<Device>().Quit(); break;
      case SDL_WINDOWEVENT: OnWindowEvent(event.window.event, world); break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Key has SDL's scancode numbers, so a cast is enough. A held key repeats as further
        // presses.
        input.Post(KeyEvent{static_cast<Key>(event.key.keysym.scancode), event.type == SDL_KEYDOWN});
        break;
      case SDL_TEXTINPUT: input.Post(TextEvent{event.text.text}); break;
      // Each of the two ignores the types it does not know.
      default: OnPointerEvent(event, input); OnPadEvent(event, input);
    }
  }
  // Taken after the events, so a resize among them counts in this frame.
  world.Use<Device>().screen_size = Size();
}

void Window::TellFocus(World& world, bool focused) {
  // The release of a key held now would go to another window, and the key would stay down here.
  if (!focused) world.Use<Input>().Post(ReleaseAllEvent{});
  world.NotifyFocus(focused);
}

void Window::OnWindowEvent(int what, World& world) {
  if (what == SDL_WINDOWEVENT_FOCUS_LOST || what == SDL_WINDOWEVENT_FOCUS_GAINED) {
    TellFocus(world, what == SDL_WINDOWEVENT_FOCUS_GAINED);
  }
  const bool minimised = SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED;
  // Checked at each window event, but told just when the state changes.
  if (std::exchange(minimised_, minimised) != minimised) world.NotifyPause(minimised);
}

void Window::OnPointerEvent(const SDL_Event& event, Input& input) {
  // Takes shares of the window from its top left corner and gives pixels from the bottom left.
  const auto from_shares = [&](float x, float y) { return Vec2(x, 1 - y) * Size(); };
  switch (event.type) {
    case SDL_MOUSEMOTION: {
      int width = 1, height = 1;
      SDL_GetWindowSize(window_, &width, &height);
      // The event is in window units, which can be larger than pixels. In an 800x600 window with
      // 1600x1200 pixels, the top left unit gives (1, 1199), its centre.
      mouse_ = SDL_GetRelativeMouseMode()
                   ? mouse_ + Vec2(event.motion.xrel, -event.motion.yrel)
                   : from_shares((event.motion.x + 0.5f) / width, (event.motion.y + 0.5f) / height);
      input.Post(MouseMoveEvent{mouse_});
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (const auto button = ButtonOf(event.button.button)) {
        input.Post(MouseButtonEvent{*button, event.type == SDL_MOUSEBUTTONDOWN});
      }
      break;
    case SDL_MOUSEWHEEL: input.Post(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}}); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;  // A touchpad.
      input.Post(TouchEvent{static_cast<int>(event.tfinger.fingerId),
                            from_shares(event.tfinger.x, event.tfinger.y), event.type != SDL_FINGERUP});
  }
}

// -1 for a pad that is not open.
int Window::PadNumber(int instance) const {
  SDL_GameController* pad = SDL_GameControllerFromInstanceID(instance);
  const auto found = std::ranges::find(pads_, pad);
  // Null would match a free slot, so a pad that is not open has to be ruled out first.
  return pad && found != pads_.end() ? static_cast<int>(found - pads_.begin()) : -1;
}

void Window::OnPadEvent(const SDL_Event& event, Input& input) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    const auto free = std::ranges::find(pads_, nullptr);
    // When a pad is added, which is a device index; in the other pad events it is an instance id.
    // A pad announced twice is found here and not opened again.
    const bool known = PadNumber(SDL_JoystickGetDeviceInstanceID(event.cdevice.which)) >= 0;
    // The pad is opened last, once it is known to be new and to have a slot. If opening fails the
    // slot stays null, and so free.
    if (known || free == pads_.end() || !(*free = SDL_GameControllerOpen(event.cdevice.which))) return;
    input.Post(PadPlugEvent{static_cast<int>(free - pads_.begin()), true});
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    const int pad = PadNumber(event.cdevice.which);
    if (pad < 0) return;
    // The slot empties but the others do not move, so the remaining pads keep their numbers.
    SDL_GameControllerClose(std::exchange(pads_[pad], nullptr));
    input.Post(PadPlugEvent{pad, false});
  } else if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP) {
    const int pad = PadNumber(event.cbutton.which);
    if (pad < 0) return;
    input.Post(PadButtonEvent{pad, static_cast<PadButton>(event.cbutton.button),
                              event.cbutton.state == SDL_PRESSED});
  } else if (event.type == SDL_CONTROLLERAXISMOTION) {
    const int pad = PadNumber(event.caxis.which);
    if (pad < 0 || event.caxis.axis >= kPadAxisCount) return;
    const auto axis = static_cast<PadAxis>(event.caxis.axis);
    const float up_is_positive = axis == PadAxis::kLeftY || axis == PadAxis::kRightY ? -1 : 1;
    // SDL counts down as positive on the sticks: a left Y of -16384 becomes about 0.5. Triggers
    // run from 0 to 1.
    input.Post(PadAxisEvent{pad, axis, up_is_positive * event.caxis.value / SDL_JOYSTICK_AXIS_MAX});
  }
}

}  // namespace zav
