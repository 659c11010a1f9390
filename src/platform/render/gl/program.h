#pragma once

#include <map>
#include <string>

#include "platform/math/vector.h"
#include "platform/render/gl/handles.h"

namespace zav::gl {

// One text for both stages, told apart by `#ifdef VERTEX`. `features` names, blank-separated, the macros
// that the bits of a variant's number switch on, from the lowest bit up.
struct ShaderText {
  const char* features;
  const char* code;
};

// A compiled variant. Its uniforms are arrays of vec4, so that a C++ struct of vectors fills each in one
// call; its samplers u_texture0, u_texture1... read the units of their numbers.
class Program {
 public:
  enum Block { kPass, kSurface, kItem, kLamps, kBones, kBlockCount };

  Program(const ShaderText& text, unsigned features);
  ~Program() { glDeleteProgram(name_); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const { glUseProgram(name_); }
  template <class T>
  void Set(Block block, const T* vectors, size_t count = 1) const {
    static_assert(sizeof(T) % sizeof(Vec4) == 0);
    glUniform4fv(blocks_[block], count * sizeof(T) / sizeof(Vec4), reinterpret_cast<const float*>(vectors));
  }

  int last_pass = -1;  // Whose values its kPass block holds.

 private:
  GLuint name_ = 0;
  GLint blocks_[kBlockCount] = {};
};

// Compiles each variant when it is first wanted.
class Programs {
 public:
  Program& Get(const ShaderText& text, unsigned features) {
    return programs_.try_emplace({&text, features}, text, features).first->second;
  }

 private:
  std::map<std::pair<const ShaderText*, unsigned>, Program> programs_;
};

}  // namespace zav::gl
