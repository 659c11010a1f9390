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

  // Makes a context current; called before the first use of OpenGL. While it is unset nothing is drawn.
  std::function<void()> ensure_context;
  // Fills in the menus, once for each Draw.
  std::function<void(Overlay&)> build_overlay;

  // All cameras, then the overlay, into the default framebuffer at Device::screen_size.
  void Draw();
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
