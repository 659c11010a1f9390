#pragma once

namespace zav {

class GlyphAtlas;
class Object;
struct Overlay;
struct Screen;

// The widgets that are drawn with a mark.
struct Highlights {
  const Object* hovered = nullptr;
  const Object* pressed = nullptr;
  const Object* focused = nullptr;
};

void PaintScreen(const Screen& screen, const Highlights& highlights, GlyphAtlas& atlas, Overlay& overlay);

}  // namespace zav
