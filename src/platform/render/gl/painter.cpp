/*
 * Takes views through the passes in a fixed order: uploads, shadows, scene, effects and, for the
 * screen, the overlay. A view's shadows are drawn before its target is bound for the scene, so the
 * shadow pass may leave another target bound. The screen is framebuffer 0 or, with a presenter,
 * the presenter's next picture; BindScreen, Present and Finish hide that difference from the rest.
 */
#include "platform/render/gl/painter.h"

#include <malloc.h>

namespace zav {
namespace {

void ClearToBlack() {
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Painter::Painter(bool software_renderer, Renderer::Screen screen)
    : uploads_(software_renderer), show_(std::move(screen.show)) {
  if (software_renderer) {
    // A software driver frees and takes back megabytes for each picture. The C library would return them to
    // the system each time, and the drawing thread, which sets the pace, would fault them in again.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
  }
  if (screen.hold_showing_context) {
    // Passes on `show_` and not `screen.show`, which the initialiser above has already moved from.
    presenter_ = std::make_unique<gl::Presenter>(gl::Presenter::Screen{screen.hold_showing_context, show_});
    // The lambda holds `this`, so the painter must stay at its address while `scene_` can call it.
    scene_.may_send = [this](size_t held) { return presenter_->MaySend(held); };
  }
}

void Painter::BeginFrame() {
  uploads_.FreeGone();
  scene_.statistics = {};
}

void Painter::DrawScreen(std::span<const Layer> layers, const Overlay& overlay, Vec2 scene, Vec2 screen) {
  for (const Layer& layer : layers) Prepare(layer.view);
  for (const Overlay::Batch& batch : overlay.batches) uploads_.Prepare(batch.picture);

  const View* first = layers.empty() ? nullptr : &layers.front().view;
  // The detour through `stretched_` is taken only when sizes differ or the first layer has
  // effects: a scene of 960 x 540 on a screen of 1920 x 1080 needs it even without effects.
  const bool direct = !first || (scene == screen && !gl::PostPass::IsNeeded(*first));
  const auto bind = [&] { direct ? BindScreen(screen) : stretched_.Bind(scene); };
  // A first layer that fills the scene with its own backdrop covers the old pixels. Otherwise they
  // would show around it or through it, or under the overlay when there are no layers.
  if (!first || first->lens.settings().size != scene || first->backdrop == Backdrop::kKeep) {
    bind();
    ClearToBlack();
  }
  for (const Layer& layer : layers) {
    const Vec2 size = layer.view.lens.settings().size;
    scene_.DrawShadows(layer.view);
    // Bound again for each layer, after its shadows. The viewport has to follow, since binding the
    // screen may set it to the full size.
    bind();
    glViewport(layer.corner.x, layer.corner.y, size.x, size.y);
    glScissor(layer.corner.x, layer.corner.y, size.x, size.y);
    // The viewport does not limit a clear, so a layer smaller than the scene needs the scissor to
    // keep it off its neighbours.
    gl::Switch(GL_SCISSOR_TEST, size != scene);
    scene_.Draw(layer.view);
  }
  if (!direct) {
    // Softening binds targets of its own, so it has to come before the screen is bound.
    post_.Soften(stretched_, *first);
    BindScreen(screen);
    post_.Draw(stretched_, *first);
  }
  overlay_.Draw(overlay, screen);
}

void Painter::DrawInto(const Asset<Picture>& picture, const View& view) {
  gl::Target& target = uploads_.TargetOf(picture);
  Prepare(view);
  DrawOffScreen(target, view);
}

Image Painter::Paint(const View& view) {
  const Vec2 size = view.lens.settings().size;
  Prepare(view);
  gl::Target drawn(gl::Target::kBoth), finished(gl::Target::kColor);
  DrawOffScreen(drawn, view);
  if (gl::PostPass::IsNeeded(view)) {
    post_.Soften(drawn, view);
    finished.Bind(size);
    post_.Draw(drawn, view);
  }
  // Reads whichever target was bound last: `finished` after effects, otherwise `drawn`.
  return gl::ReadPixels(size);
}

Image Painter::ReadScreen(Vec2 screen) {
  BindScreen(screen);
  Image image = gl::ReadPixels(screen);
  // Blending may leave any alpha on the screen, and the image should be opaque.
  for (Pixel& pixel : image.pixels) pixel.a = 255;
  return image;
}

void Painter::Present() {
  if (presenter_) {
    presenter_->Show();
  } else if (show_) {
    show_();
  }
}

void Painter::Finish() { presenter_ ? presenter_->Drain() : glFinish(); }

void Painter::BindScreen(Vec2 size) {
  if (presenter_) return presenter_->BindNext(size);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, size.x, size.y);
}

void Painter::Prepare(const View& view) {
  scene_.Prepare(view);
  uploads_.Prepare(view.grading.lookup);
}

void Painter::DrawOffScreen(gl::Target& target, const View& view) {
  scene_.DrawShadows(view);
  target.Bind(view.lens.settings().size);
  glDisable(GL_SCISSOR_TEST);
  scene_.Draw(view);
}

}  // namespace zav
