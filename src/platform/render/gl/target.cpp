/*
 * Gives a framebuffer textures that follow the size asked of it, and reads pixels back from the
 * bound framebuffer.
 */
#include "platform/render/gl/target.h"

namespace zav::gl {

void Attach(GLenum attachment, Texture& texture, GLenum format, Vec2 size) {
  // glTexStorage2D fixes a texture's size for good, so a new size needs a new texture.
  texture = {};
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

void Target::Bind(Vec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size.x, size.y);
  // The viewport is already set, as another target may have changed it.
  if (size == size_) return;
  size_ = size;
  if (planes_ & kColor) Attach(GL_COLOR_ATTACHMENT0, color, kColorFormat, size);
  if (planes_ & kDepth) Attach(GL_DEPTH_ATTACHMENT, depth, kDepthFormat, size);
}

Image ReadPixels(Vec2 size) {
  Image image(size.x, size.y);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  return image;
}

}  // namespace zav::gl
