#include "platform/ui/paint/screen_painting.h"

#include "platform/ui/canvas.h"
#include "platform/ui/paint/ui_painter.h"
#include "platform/ui/screen.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text/glyph_atlas.h"
#include "platform/ui/widgets/widget.h"

namespace zav {
namespace {

constexpr float kDisabledAlpha = 0.42f;
constexpr Color kHoverSheen{1, 1, 1, 0.12f};
constexpr Color kPressShade{0, 0, 0, 0.28f};
constexpr float kFocusLine = 2.5f;  // Units.

void MarkWidget(const Screen::Node& node, const Highlights& highlights, UiPainter& painter) {
  const Object* object = &node.rect->object();
  const Ref<Sprite> ground = object->Get<Sprite>();
  const float radius = ground ? ground->radius : 10;
  const Rect area = node.rect->own();
  const bool focused = object == highlights.focused;
  if (node.widget->lights_up && node.Usable()) {
    if (object == highlights.pressed) {
      painter.Rounded(area, radius, kPressShade);
    } else if (object == highlights.hovered || focused) {
      painter.Rounded(area, radius, kHoverSheen);
    }
  }
  // A button that is the whole screen needs no pointing out.
  if (focused && Distance(area.size(), node.rect->canvas()->Size()) > 1)
    painter.Rounded(area, radius, kWhite, kFocusLine);
}

void PaintBranch(const Screen& screen, int index, float dimming, const Highlights& highlights,
                 UiPainter& painter) {
  const Screen::Node& node = screen.nodes[index];
  if (node.alpha <= 0) return;
  if (node.widget && !(node.widget->interactable && node.interactable)) dimming = kDisabledAlpha;
  const auto aim = [&] {
    painter.to_screen = node.rect->to_screen();
    painter.clip = node.clip;
    painter.alpha = node.alpha * dimming;
  };
  const Rect bounds = node.Bounds();
  const bool in_view = bounds.max().y >= node.clip.y && bounds.y <= node.clip.max().y &&
                       bounds.max().x >= node.clip.x && bounds.x <= node.clip.max().x;
  if (in_view) {
    aim();
    for (const Ref<Graphic>& graphic : node.rect->object().GetAll<Graphic>()) {
      if (graphic->enabled()) graphic->Paint(painter, node.rect->own());
    }
  }
  for (int child = index + 1; child < node.end; child = screen.nodes[child].end) {
    PaintBranch(screen, child, dimming, highlights, painter);
  }
  if (node.widget && in_view) {
    aim();
    node.widget->PaintOver(painter);
    MarkWidget(node, highlights, painter);
  }
}

}  // namespace

void PaintScreen(const Screen& screen, const Highlights& highlights, GlyphAtlas& atlas, Overlay& overlay) {
  atlas.Tidy();
  UiPainter painter(overlay, atlas);
  for (size_t root = 0; root < screen.nodes.size(); root = screen.nodes[root].end) {
    painter.sharpness = screen.nodes[root].rect->canvas()->Scale();
    PaintBranch(screen, root, 1, highlights, painter);
  }
}

}  // namespace zav
