#pragma once

#include <functional>
#include <memory>

#include "platform/render/overlay.h"
#include "platform/render/picture.h"
#include "platform/scene/system.h"

namespace zav {

class Painter;
class View;

// Draws the world with OpenGL ES 3.0. It touches OpenGL only when a picture is asked for.
class Renderer : public System {
 public:
  struct Statistics {
    int draw_calls = 0;
    int triangles = 0;
  };

  explicit Renderer(World& world);
  ~Renderer() override;

  // How pictures reach the window.
  struct Screen {
    std::function<void()> show;  // Shows the default framebuffer of the context that is current.
    // Set where a second context, sharing the first's textures, can show the pictures from a thread of its
    // own: it makes that context current on the calling thread, or lets it go, and `show` is called there.
    std::function<void(bool)> hold_showing_context;
  };

  // Makes a context current, and says how pictures are shown; called before the first use of OpenGL. While
  // it is unset nothing is drawn.
  std::function<Screen()> open_screen;
  // Fills in the menus, once for each Draw.
  std::function<void(Overlay&)> build_overlay;

  // All cameras, then the overlay, into a picture of Device::screen_size.
  void Draw();
  // Shows what Draw drew. With a second context it is shown once it is finished, while the next is drawn.
  void Present();
  // Returns when all that Present was given is on the screen.
  void Finish();
  // Draws, and reads the screen back.
  Image Capture();
  // Of the last Draw.
  Statistics statistics() const;

  // Draws a view off screen and reads it back; and the same as a picture's source, which may outlive this.
  Image Paint(View& view);
  Picture::Source PaintLater(std::function<View()> make_view);

  void AfterLateFrame() override;

 private:
  bool Ready();

  World& world_;
  std::unique_ptr<Painter> painter_;
  Overlay overlay_;
  std::shared_ptr<Renderer*> self_ = std::make_shared<Renderer*>(this);  // Sources watch it.
};

}  // namespace zav
