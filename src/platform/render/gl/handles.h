#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace zav::gl {

// Owns the name of an OpenGL object, which is made on first use.
template <void (*Make)(GLsizei, GLuint*), void (*Free)(GLsizei, const GLuint*)>
class Handle {
 public:
  Handle() = default;
  Handle(Handle&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  Handle& operator=(Handle&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }
  ~Handle() {
    if (name_) Free(1, &name_);
  }

  operator GLuint() {
    if (!name_) Make(1, &name_);
    return name_;
  }

 private:
  GLuint name_ = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Sampler = Handle<glGenSamplers, glDeleteSamplers>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

inline void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Feeds a vertex shader input from the bound buffer. Bytes are read as 0..1 unless told otherwise.
inline void Feed(GLuint input, int count, GLenum type, size_t stride, size_t offset, bool normalized = true) {
  glEnableVertexAttribArray(input);
  glVertexAttribPointer(input, count, type, normalized && type != GL_FLOAT, stride,
                        reinterpret_cast<const void*>(offset));
}

template <class Items>
void Fill(GLenum target, Buffer& buffer, const Items& items) {
  glBindBuffer(target, buffer);
  glBufferData(target, items.size() * sizeof(items[0]), items.data(), GL_DYNAMIC_DRAW);
}

}  // namespace zav::gl
