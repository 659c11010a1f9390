/*
 * Paints what the Stage's cameras see: those with a target into that target, the others as layers
 * of the screen with the overlay. The Painter is made by Ready on first use, once open_screen is
 * set; until then Draw does nothing, and Capture and Paint give a plain colour. Sources handed out
 * by PaintLater and AfterLateFrame run only when someone reads the picture.
 */
#include "platform/render/renderer.h"

#include <chrono>

#include "platform/device/device.h"
#include "platform/render/gl/painter.h"
#include "platform/render/graphics_settings.h"
#include "platform/render/stage.h"

namespace zav {
namespace {

Vec2 SceneSize(Vec2 screen, const GraphicsSettings& settings) {
  // The three scales multiply, and the product is held to 0.1..2: a 1920 x 1080 screen at 0.5
  // gives a scene of 960 x 540.
  const Vec2 scale = settings.buffer_scale * settings.render_scale * settings.resolution_scale;
  return glm::max(glm::round(screen * glm::clamp(scale, 0.1f, 2.0f)), Vec2(1));
}

}  // namespace

Renderer::Renderer(World& world) : world_(world) { world.Use<Stage>(); }
Renderer::~Renderer() = default;

void Renderer::Draw() {
  if (!Ready()) return;
  // Starts after Ready, so that making the Painter does not count toward the drawing time.
  const auto began = std::chrono::steady_clock::now();
  const Vec2 screen = world_.Use<Device>().screen_size;
  GraphicsSettings& settings = world_.Use<GraphicsSettings>();
  painter_->BeginFrame();

  const Stage& stage = world_.Use<Stage>();
  // Sorts a copy, which leaves the Stage's order of activation alone; cameras of equal order keep
  // that order.
  std::vector<Camera*> cameras = stage.cameras;
  std::ranges::stable_sort(cameras, {}, &Camera::order);
  const Vec2 scene = SceneSize(screen, settings);
  std::vector<Painter::Layer> layers;
  for (const Camera* camera : cameras) {
    // Targets are painted within this loop and the screen after it, so each target is up to date
    // when the screen is drawn.
    if (camera->target) {
      View view = stage.Observe(*camera, camera->target->size());
      painter_->DrawInto(camera->target, view);
    } else {
      // The viewport is in shares of the scene: one from (0.5, 0) to (1, 1) of 960 x 540 becomes
      // 480 x 540 pixels at (480, 0).
      const Vec2 size = glm::round(camera->viewport.size() * scene);
      layers.push_back({stage.Observe(*camera, size), glm::round(camera->viewport.min() * scene)});
    }
  }

  overlay_.vertices.clear();
  overlay_.indices.clear();
  overlay_.batches.clear();
  if (build_overlay) build_overlay(overlay_);
  painter_->DrawScreen(layers, overlay_, scene, screen);
  settings.draw_milliseconds =
      std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - began).count();
}

void Renderer::Present() {
  if (painter_) painter_->Present();
}

void Renderer::Finish() {
  if (painter_) painter_->Finish();
}

Image Renderer::Capture() {
  const Vec2 screen = world_.Use<Device>().screen_size;
  Draw();
  return painter_ ? painter_->ReadScreen(screen) : Image(screen.x, screen.y, kBlack);
}

Renderer::Statistics Renderer::statistics() const { return painter_ ? painter_->statistics() : Statistics(); }

Image Renderer::Paint(View& view) {
  const Vec2 size = view.lens.settings().size;
  return Ready() ? painter_->Paint(view) : Image(size.x, size.y, view.background);
}

Picture::Source Renderer::PaintLater(std::function<View()> make_view) {
  // Holds self_ weakly, so a source that outlives the renderer finds it gone and gives a single
  // blank pixel. The view is made at the time of reading, not now.
  return [make_view = std::move(make_view), watched = std::weak_ptr(self_)] {
    const auto self = watched.lock();
    if (!self) return Image(1, 1);
    View view = make_view();
    return (*self)->Paint(view);
  };
}

// A frame may never be drawn, so each active camera's target is told how to draw itself if it is read.
void Renderer::AfterLateFrame() {
  for (const Ref<Camera> camera : world_.Use<Stage>().cameras) {
    if (!camera->target) continue;
    const int width = camera->target->width(), height = camera->target->height();
    // Setting the source anew each frame also drops pixels read earlier. The Ref is tested when
    // the source runs, as the camera may be gone by then.
    camera->target->SetSource(width, height,
                              [=] { return camera ? camera->Capture(width, height) : Image(width, height); });
  }
}

bool Renderer::Ready() {
  if (!painter_ && open_screen) {
    // open_screen runs before the Painter's constructor, which therefore finds its context
    // current.
    painter_ = std::make_unique<Painter>(world_.Use<Device>().software_renderer, open_screen());
  }
  return painter_ != nullptr;
}

}  // namespace zav
