#include "platform/render/mesh_renderer.h"
#include "platform/scene/describe.h"
#include "platform/ui/text.h"
#include "platform/ui/world_canvas.h"

namespace zav {

// Outlines a text in the world with eight copies behind it. It is made for signs that face along kYaw.
class TextOutline : public Component {
 public:
  float pixelSize = 1;  // The outline's width, in the text's units.
  Color outlineColor = kBlack;

  void OnFirstFrame() override {
    constexpr Vec2 kDirections[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
    for (Vec2 direction : kDirections) AddCopy(direction);
  }

 private:
  static constexpr float kYaw = 86.856f;  // Degrees.

  void AddCopy(Vec2 direction) {
    Text& original = *Get<Text>();
    WorldCanvas& canvas = *Get<WorldCanvas>();
    Object& copy = world().Create("outline", object());
    copy.SetLayer(object().layer());
    copy.SetLocalPosition(Vec3(direction * pixelSize * canvas.unit, 0));
    copy.SetEuler({0, kYaw, 0});
    copy.Add<WorldCanvas>(
        [&](Component& twin) { canvas.type().Copy(&twin, static_cast<Component*>(&canvas), {}); });
    Text& text = copy.Add<Text>(
        [&](Component& twin) { original.type().Copy(&twin, static_cast<Component*>(&original), {}); });
    text.color = outlineColor.WithAlpha(original.color.a * original.color.a);
    copy.Get<MeshRenderer>()->sort_order = Get<MeshRenderer>()->sort_order - 1;
  }
};
ZAV_COMPONENT(TextOutline) { ZAV_FIELDS(pixelSize, outlineColor); }

}  // namespace zav
