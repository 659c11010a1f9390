#pragma once

#include "platform/assets/image.h"
#include "platform/math/vector.h"
#include "platform/render/gl/handles.h"

namespace zav::gl {

inline constexpr GLenum kColorFormat = GL_RGBA8;
inline constexpr GLenum kDepthFormat = GL_DEPTH_COMPONENT32F;

// An off-screen framebuffer whose colour and depth can be sampled.
class Target {
 public:
  enum Planes { kColor = 1, kDepth = 2, kBoth = 3 };

  explicit Target(Planes planes) : planes_(planes) {}
  // Makes it the framebuffer, with the viewport over all of it. A new size loses what it held.
  void Bind(Vec2 size);
  Vec2 size() const { return size_; }

  Texture color;
  Texture depth;

 private:
  Planes planes_;
  Vec2 size_;
  Framebuffer framebuffer_;
};

// Gives the bound framebuffer a new texture of that format and size.
void Attach(GLenum attachment, Texture& texture, GLenum format, Vec2 size);

// From the bound framebuffer.
Image ReadPixels(Vec2 size);

}  // namespace zav::gl
