#include "platform/ui/paint/rounded_shape.h"

namespace zav {

RoundedShape::RoundedShape(const Rect& area, float radius, float pixel)
    : area_(area),
      radius_(Clamp(radius, 0, std::min(area.width, area.height) / 2)),
      pixel_(pixel),
      steps_(ClampInt(RoundToInt(1.3f * std::sqrt(radius_ / pixel)), 1, 20)) {}

std::vector<RoundedShape::Corner> RoundedShape::Outline(float outward, float cover) const {
  const Vec2 half = glm::max(area_.size() / 2.0f + outward, Vec2(0));
  const float radius = radius_ > 0 ? Clamp(radius_ + outward, 0, std::min(half.x, half.y)) : 0;
  const Vec2 sides[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  std::vector<Corner> corners;
  for (int quarter = 0; quarter < 4; ++quarter) {
    const Vec2 centre = area_.center() + sides[quarter] * (half - radius);
    for (int step = 0; step <= steps_; ++step) {
      const float angle = (quarter + static_cast<float>(step) / steps_) * kPi / 2;
      corners.push_back({centre + radius * Vec2(std::cos(angle), std::sin(angle)), cover});
    }
  }
  return corners;
}

void RoundedShape::Band(const std::vector<Corner>& inner, const std::vector<Corner>& outer,
                        const Sink& sink) {
  for (size_t i = 0; i < inner.size(); ++i) {
    const size_t next = (i + 1) % inner.size();
    const Corner piece[] = {inner[i], outer[i], outer[next], inner[next]};
    sink(piece);
  }
}

void RoundedShape::Body(const Sink& sink) const {
  const std::vector<Corner> solid = Outline(-pixel_ / 2, 1);
  sink(solid);
  Band(solid, Outline(pixel_ / 2, 0), sink);
}

void RoundedShape::Border(float width, const Sink& sink) const {
  width = std::max(width, pixel_);
  const std::vector<Corner> inner = Outline(pixel_ / 2 - width, 1);
  const std::vector<Corner> outer = Outline(-pixel_ / 2, 1);
  Band(Outline(-pixel_ / 2 - width, 0), inner, sink);
  if (width > pixel_) Band(inner, outer, sink);
  Band(outer, Outline(pixel_ / 2, 0), sink);
}

void RoundedShape::Halo(float width, const Sink& sink) const {
  const std::vector<Corner> middle = Outline(width * 0.4f, 0.3f);
  Band(Outline(-pixel_ / 2, 1), middle, sink);
  Band(middle, Outline(width, 0), sink);
}

}  // namespace zav
