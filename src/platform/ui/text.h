#pragma once

#include <memory>
#include <string>

#include "platform/assets/asset.h"
#include "platform/ui/paint/graphic.h"

namespace zav {

class Font;
class TextBlock;

// UTF-8 text, with <b>, <i>, <size=20> and <color=#rrggbb> unless `markup` is off.
class Text : public Graphic {
 public:
  Text();
  ~Text() override;

  std::string text;
  Asset<Font> font;  // Unset for "Fonts/Interface".
  float size = 18;
  bool bold = false;
  bool italic = false;
  bool capitals = false;  // Shown in upper case.
  bool tabular = false;   // All digits are as wide, so that a running number stands still.
  bool markup = true;     // Switch it off for what players type.
  bool wrap = true;
  float shrink = 0.65f;  // The least share of its size to which it shrinks to fit; 1 never shrinks.
  float spacing = 0;     // Extra units between letters.
  float line_height = 1.25f;
  Spot align{{0, 0.5f}};
  Color shadow = kClear;  // Keeps it readable over the world.

  void SetText(std::string value) { text = std::move(value); }
  // Without its markup.
  std::string PlainText();
  // At its rectangle's width.
  float PreferredHeight();
  // Units from the start of a single line to the character with this index.
  float OffsetOf(int character);

  Vec2 NaturalSize(float max_width) override;
  void Paint(UiPainter& painter, const Rect& area) override;

 private:
  TextBlock& Block();

  std::unique_ptr<TextBlock> block_;
};

// A symbol of the icon font, by its name ("settings", "arrow_back"), centred in its rectangle.
class Icon : public Graphic {
 public:
  std::string icon;
  float size = 24;

  void OnCreate() override;
  Vec2 NaturalSize(float) override { return Vec2(size); }
  void Paint(UiPainter& painter, const Rect& area) override;
};

}  // namespace zav
