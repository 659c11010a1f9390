#pragma once

#include <span>

#include "platform/render/gl/overlay_pass.h"
#include "platform/render/gl/post_pass.h"
#include "platform/render/gl/presenter.h"
#include "platform/render/gl/scene_pass.h"

namespace zav {

// The renderer's OpenGL half: it takes views through the passes. A context must be current.
class Painter {
 public:
  // A camera's share of the scene picture.
  struct Layer {
    View view;
    Vec2 corner;  // Pixels.
  };

  Painter(bool software_renderer, Renderer::Screen screen);

  void BeginFrame();
  // Draws the layers into a picture of `scene` pixels, stretches that over the screen with the first
  // layer's effects, and adds the overlay.
  void DrawScreen(std::span<const Layer> layers, const Overlay& overlay, Vec2 scene, Vec2 screen);
  void DrawInto(const Asset<Picture>& picture, const View& view);
  Image Paint(const View& view);
  Image ReadScreen(Vec2 screen);
  void Present();
  void Finish();
  Renderer::Statistics statistics() const { return scene_.statistics; }

 private:
  void BindScreen(Vec2 size);
  void Prepare(const View& view);
  void DrawOffScreen(gl::Target& target, const View& view);

  gl::Uploads uploads_;
  gl::Programs programs_;
  gl::ScenePass scene_{uploads_, programs_};
  gl::PostPass post_{uploads_, programs_};
  gl::OverlayPass overlay_{uploads_, programs_};
  gl::Target stretched_{gl::Target::kBoth};  // The scene, when it cannot be drawn straight to the screen.
  std::function<void()> show_;
  std::unique_ptr<gl::Presenter> presenter_;  // If it is set, the screen is its next picture.
};

}  // namespace zav
