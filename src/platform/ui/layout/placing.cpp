#include "platform/ui/layout/placing.h"

#include <cctype>
#include <stdexcept>

#include "platform/assets/parse.h"
#include "platform/assets/text.h"

namespace zav {
namespace {

bool IsWord(std::string_view text) { return !text.empty() && std::isalpha(static_cast<uint8_t>(text[0])); }

// Gives the spot that the words name, with 0.5 along each axis that they leave open.
Vec2 NamedSpot(std::string_view words) {
  Vec2 spot(0.5f);
  for (std::string_view word : Split(words, '-')) {
    const int side = IndexOfName("left right bottom top center", word);
    if (side < 4) spot[side / 2] = side % 2;
  }
  return spot;
}

}  // namespace

void Parse(std::string_view text, Spot& spot) {
  if (!IsWord(text)) return Parse(text, spot.at);
  spot.at = NamedSpot(text);
}

void Parse(std::string_view text, Anchor& anchor) {
  if (text.starts_with("fill")) {
    anchor = Anchor::Span({0, 0}, {1, 1});
    const Vec2 side = text == "fill" ? Vec2(0.5f) : NamedSpot(text.substr(5));
    for (int axis : {0, 1}) {
      if (side[axis] != 0.5f) anchor.min[axis] = anchor.max[axis] = side[axis];
    }
  } else if (Words(text).size() == 4) {
    Vec4 corners;
    Parse(text, corners);
    anchor = Anchor::Span({corners.x, corners.y}, {corners.z, corners.w});
  } else {
    Spot spot;
    Parse(text, spot);
    anchor = Anchor::At(spot.at);
  }
}

void Parse(std::string_view text, Edges& edges) {
  std::vector<float> n;
  Parse(text, n);
  if (n.size() != 1 && n.size() != 2 && n.size() != 4) throw std::invalid_argument("give 1, 2 or 4 numbers");
  edges = {n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
}

std::string Print(const Spot& spot) { return Print(spot.at); }
std::string Print(const Anchor& anchor) { return Print(Vec4(anchor.min, anchor.max)); }
std::string Print(const Edges& edges) {
  return Print(Vec4(edges.left, edges.top, edges.right, edges.bottom));
}

Affine Affine::Inverse() const {
  const float determinant = x.x * y.y - y.x * x.y;
  if (std::abs(determinant) < 1e-12f) return {{}, {}, Vec2(-1e9f)};
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
  inverse.origin = -inverse.Turn(origin);
  return inverse;
}

Rect Affine::Around(const Rect& rect) const {
  const Vec2 size = glm::abs(x) * rect.width + glm::abs(y) * rect.height;
  const Vec2 corner = (*this)(rect.center()) - size / 2.0f;
  return {corner.x, corner.y, size.x, size.y};
}

Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 corner = glm::max(a.min(), b.min());
  const Vec2 size = glm::max(glm::min(a.max(), b.max()) - corner, Vec2(0));
  return {corner.x, corner.y, size.x, size.y};
}

}  // namespace zav
