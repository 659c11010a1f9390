/*
 * Builds one shader variant from a shared text, compiling it once for each stage with the chosen
 * macros in front, then linking both. The constructor also looks up the uniform blocks that Set
 * fills later and ties each sampler to its texture unit.
 */
#include "platform/render/gl/program.h"

#include <stdexcept>

#include "platform/assets/text.h"

namespace zav::gl {
namespace {

constexpr int kTextureUnits = 6;

std::string Preamble(GLenum stage, const ShaderText& text, unsigned features) {
  std::string lines = "#version 300 es\nprecision highp float;\n";
  lines += stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n" : "#define VARYING in\n";
  // The lowest bit belongs to the first name: with the names A B C, features 5 is binary 101 and
  // defines A and C.
  for (const std::string_view name : Words(text.features)) {
    if (features & 1) lines.append("#define ").append(name).append("\n");
    features >>= 1;
  }
  return lines;
}

void AddStage(GLuint program, GLenum stage, const ShaderText& text, unsigned features) {
  const std::string source = Preamble(stage, text, features) + text.code;
  const char* characters = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &characters, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char log[1024] = "";
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  glAttachShader(program, shader);
  // An attached shader is only marked for deletion here, and goes when the constructor detaches
  // it.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(std::string("a shader does not compile: ") + log);
}

}  // namespace

Program::Program(const ShaderText& text, unsigned features) : name_(glCreateProgram()) {
  AddStage(name_, GL_VERTEX_SHADER, text, features);
  AddStage(name_, GL_FRAGMENT_SHADER, text, features);
  glLinkProgram(name_);
  GLuint stages[2];
  glGetAttachedShaders(name_, std::size(stages), nullptr, stages);
  for (const GLuint stage : stages) glDetachShader(name_, stage);  // Frees its syntax tree.
  GLint linked = 0;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (!linked) {
    char log[1024] = "";
    glGetProgramInfoLog(name_, sizeof log, nullptr, log);
    throw std::runtime_error(std::string("a shader does not link: ") + log);
  }

  // In the order of Program::Block, whose values index blocks_. A block that a variant does not
  // use gets location -1, which glUniform4fv ignores.
  const char* names[] = {"u_pass", "u_surface", "u_item", "u_lamps", "u_bones"};
  for (int block = 0; block < kBlockCount; ++block)
    blocks_[block] = glGetUniformLocation(name_, names[block]);
  // glUniform1i writes to the program in use.
  Use();
  for (int unit = 0; unit < kTextureUnits; ++unit) {
    glUniform1i(glGetUniformLocation(name_, ("u_texture" + std::to_string(unit)).c_str()), unit);
  }
}

}  // namespace zav::gl
