/*
 * Paints text and icons letter by letter. Text keeps a TextBlock, which measures the letters and
 * breaks them into lines; Block replaces it when a field it was built from has changed. Painting
 * looks for a scale at which the lines fit, breaks them for that scale and walks down from the top
 * line, once more beforehand if there is a shadow. Icon needs no block: it looks its symbol up by
 * name and draws a single letter.
 */
#include "platform/ui/text.h"

#include "platform/scene/describe.h"
#include "platform/ui/paint/ui_painter.h"
#include "platform/ui/text/font.h"
#include "platform/ui/text/text_block.h"

namespace zav {
namespace {

// One fixed width for all text that does not wrap, so that TextBlock::Break finds its earlier
// result again whatever the scale.
constexpr float kUnwrapped = 1e6f;
constexpr float kCapitalHeight = 0.727f;  // As a share of the size. Capitals are centred in their line.

Font& IconFont(const Component& user) { return *user.resources().Load<Font>("Fonts/Icons"); }

float WrapWidth(const Text& text, float width) { return text.wrap ? width : kUnwrapped; }

// The largest share of its size at which a text fits.
float FittingScale(const Text& text, TextBlock& block, Vec2 room) {
  constexpr float kStep = 0.05f;
  float scale = 1;
  // With a `shrink` of 0.65 this tries 1, 0.95 and so on to 0.7, then settles for 0.65 without a
  // test, so the result may still not fit. With 1 the loop does not run.
  for (; scale - kStep > text.shrink - 0.001f; scale -= kStep) {
    // Letters are measured at full size, so the room grows instead: 300 units at a scale of 0.75
    // hold 400.
    const TextBlock::Lines& broken = block.Break(WrapWidth(text, room.x / scale));
    const Vec2 extent = broken.extent * scale;
    // A single line passes even if it is too tall.
    if (extent.x <= room.x + 0.5f && (extent.y <= room.y + 0.5f || broken.lines.size() == 1)) break;
  }
  return scale;
}

void PaintLines(const Text& text, TextBlock& block, UiPainter& painter, const Rect& area, bool as_shadow) {
  const float scale = FittingScale(text, block, area.size());
  const TextBlock::Lines& broken = block.Break(WrapWidth(text, area.width / scale));
  // y points up. Text 40 high in an area of 100 starts 30 below the upper edge when `align.at.y`
  // is 0.5, and right at that edge when it is 1.
  float top = area.max().y - (area.height - broken.extent.y * scale) * (1 - text.align.at.y);
  for (const TextBlock::Line& line : broken.lines) {
    const float height = line.size * text.line_height * scale;
    top -= height;
    Vec2 pen(area.x + (area.width - line.width * scale) * text.align.at.x,
             top + (height - line.size * scale * kCapitalHeight) / 2);
    const Rect on_screen = painter.to_screen.Around({pen.x, top, line.width * scale, height});
    // Lines above or below the clip are skipped only after `top` has moved, so the rest keep their
    // places.
    if (Intersection(on_screen, painter.clip).height <= 0) continue;
    if (as_shadow) pen += Vec2(0.6f, -1) * std::max(1.0f, line.size / 22);
    for (int i = line.first; i < line.end; ++i) {
      const TextBlock::Letter& letter = block.letters()[i];
      const std::optional<Color> own = as_shadow ? text.shadow : letter.color;
      // Tagged colours and the shadow take on the text's alpha, so they fade with it.
      const Color color = own ? own->WithAlpha(own->a * text.color.a) : text.color;
      painter.Letter(*letter.face, letter.code, letter.size * scale, pen + Vec2(letter.inset * scale, 0),
                     color);
      pen.x += letter.advance * scale;
    }
  }
}

}  // namespace

ZAV_COMPONENT(Text) {
  type.Base<Graphic>();
  ZAV_FIELDS(text, font, size, bold, italic, capitals, tabular, markup, wrap, shrink, spacing, line_height,
             align, shadow);
  ZAV_ACTIONS(SetText);
}

ZAV_COMPONENT(Icon) {
  type.Base<Graphic>();
  ZAV_FIELDS(icon, size);
}

Text::Text() = default;
Text::~Text() = default;

// Compares the fields at each call, since they are public and can change unannounced. A new block
// invalidates references into the old one.
TextBlock& Text::Block() {
  if (!font) font = resources().Load<Font>("Fonts/Interface");
  TextBlock::Source source{text, font.get(), size,     spacing, line_height,
                           bold, italic,     capitals, tabular, markup};
  if (!block_ || block_->source() != source) block_ = std::make_unique<TextBlock>(std::move(source));
  return *block_;
}

std::string Text::PlainText() { return Block().plain(); }

float Text::PreferredHeight() { return NaturalSize(rect().Extent().x).y; }

// Counts in letters without markup, at full size; an index beyond the end gives the whole length.
float Text::OffsetOf(int character) {
  float offset = 0;
  const auto& letters = Block().letters();
  for (int i = 0; i < std::min<int>(character, letters.size()); ++i) offset += letters[i].advance;
  return offset;
}

Vec2 Text::NaturalSize(float max_width) { return Block().Break(WrapWidth(*this, max_width)).extent; }

void Text::Paint(UiPainter& painter, const Rect& area) {
  if (text.empty() || color.a <= 0) return;
  if (shadow.a > 0) PaintLines(*this, Block(), painter, area, true);
  PaintLines(*this, Block(), painter, area, false);
}

void Icon::OnCreate() {
  if (!icon.empty() && !IconFont(*this).Symbol(icon)) throw std::invalid_argument("there is no icon " + icon);
}

void Icon::Paint(UiPainter& painter, const Rect& area) {
  const Font& font = IconFont(*this);
  if (const char32_t code = font.Symbol(icon)) {
    // The pen goes half a size left of and below the centre, which centres a square symbol that
    // stands on the baseline.
    painter.Letter(font.Face(false, false), code, size, area.center() - size / 2, color);
  }
}

}  // namespace zav
