/*
 * Draws a canvas as a textured mesh in the world. Whenever a view collects it, the renderer paints
 * the canvas into an overlay, compares that with the one last shown, and builds a new mesh only if
 * they differ. WorldCanvas adds this renderer to its own object on activation, and the renderer
 * reads the canvas back from there.
 */
#include "platform/ui/world_canvas.h"

#include <cstring>

#include "platform/render/mesh_renderer.h"
#include "platform/render/overlay.h"
#include "platform/scene/describe.h"
#include "platform/ui/paint/screen_painting.h"
#include "platform/ui/screen.h"
#include "platform/ui/text/glyph_atlas.h"

namespace zav {

// Shows the canvas beside it as a mesh, which it makes when a camera asks for it.
class WorldCanvasRenderer : public MeshRenderer {
 public:
  Bounds WorldBounds() const override {
    // A flat box around the object's origin: 512 by 128 units at 0.01 gives half sizes of 2.56 and
    // 0.64.
    const Vec3 half(Get<WorldCanvas>()->reference * Get<WorldCanvas>()->unit / 2.0f, 0);
    return Bounds{-half, half}.Transformed(object().matrix());
  }

  void Collect(View& view) override {
    WorldCanvas& canvas = *Get<WorldCanvas>();
    Screen screen;
    screen.Add(canvas);
    // A clip this large cuts nothing off.
    screen.nodes[0].clip = {-1e6f, -1e6f, 2e6f, 2e6f};
    Overlay overlay;
    PaintScreen(screen, {}, Use<GlyphAtlases>().world, overlay);
    if (overlay.batches.empty()) return;
    if (!mesh || !SameAsShown(overlay)) Rebuild(canvas, std::move(overlay));
    MeshRenderer::Collect(view);
  }

 private:
  bool SameAsShown(const Overlay& overlay) const {
    const auto same_picture = [](auto& a, auto& b) { return a.picture == b.picture; };
    // The sizes are compared first, which keeps memcmp within both buffers.
    return overlay.vertices.size() == shown_.vertices.size() &&
           std::ranges::equal(overlay.batches, shown_.batches, same_picture) &&
           !std::memcmp(overlay.vertices.data(), shown_.vertices.data(),
                        overlay.vertices.size() * sizeof(OverlayVertex));
  }

  // A new mesh each time: a render that has yet to be looked at still holds the old one.
  void Rebuild(const WorldCanvas& canvas, Overlay overlay) {
    MeshData data;
    for (const OverlayVertex& vertex : overlay.vertices) {
      // From pixels to units, then centred, then to metres: at a scale of 2, x = 1024 becomes 512,
      // then 256, then 2.56.
      const Vec2 place = (vertex.position / canvas.Scale() - canvas.reference / 2.0f) * canvas.unit;
      data.vertices.push_back({Vec3(place, 0), -kForward, vertex.uv, vertex.color});
    }
    materials.clear();
    for (const Overlay::Batch& batch : overlay.batches) {
      const auto first = overlay.indices.begin() + batch.first_index;
      // Each batch becomes one part and one material, in the same order, so the two lists must
      // stay in step.
      data.parts.emplace_back(first, first + batch.index_count);
      materials.push_back(MakeAsset<Material>(Surface{.shader = Shader::kUnlit,
                                                      .blend = Blend::kAlpha,
                                                      .picture = batch.picture,
                                                      .repeat = false,
                                                      .two_sided = true,
                                                      .on_top = canvas.on_top}));
    }
    mesh = MakeAsset<Mesh>(std::move(data));
    shadows = ShadowMode::kOff;
    // Moved only now, as the loops above still read the overlay.
    shown_ = std::move(overlay);
  }

  Overlay shown_;
};

ZAV_COMPONENT(WorldCanvasRenderer) {}

ZAV_COMPONENT(WorldCanvas) { ZAV_FIELDS(reference, unit, sharpness, on_top); }

void WorldCanvas::OnActivate() {
  // Added only once; later activations just enable it again.
  if (!Get<WorldCanvasRenderer>()) object().Add<WorldCanvasRenderer>();
  Get<WorldCanvasRenderer>()->SetEnabled(true);
}

void WorldCanvas::OnDeactivate() {
  // If the canvas is still enabled, as when its whole object is switched off, the renderer is left
  // as it is.
  if (!enabled()) Get<WorldCanvasRenderer>()->SetEnabled(false);
}

}  // namespace zav
