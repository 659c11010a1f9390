/*
 * Draws flat triangles, given in screen pixels, over what the bound framebuffer holds. The
 * vertices and indices are uploaded once for the whole overlay, and then each batch is one draw
 * call with its own picture and clip rectangle. Blending and the scissor test are still on
 * afterwards, so whatever draws next has to set its own state.
 */
#include "platform/render/gl/overlay_pass.h"

#include <cstddef>

namespace zav::gl {
namespace {

const ShaderText kOverlayShader{"PICTURE", R"glsl(
VARYING vec2 v_uv;
VARYING vec4 v_color;
#ifdef VERTEX
layout(location = 0) in vec2 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform vec4 u_pass[1];
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = vec4(a_position * u_pass[0].xy - 1.0, 0.0, 1.0);
}
#else
out vec4 o_color;
uniform sampler2D u_texture0;
void main() {
#ifdef PICTURE
  o_color = v_color * texture(u_texture0, v_uv);
#else
  o_color = v_color;
#endif
}
#endif
)glsl"};

}  // namespace

void OverlayPass::Draw(const Overlay& overlay, Vec2 screen) {
  if (overlay.indices.empty()) return;
  // Bound first, because the vertex array records the index buffer and the inputs set up below.
  glBindVertexArray(inputs_);
  Fill(GL_ARRAY_BUFFER, vertices_, overlay.vertices);
  Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, overlay.indices);
  Feed(kPosition, 2, GL_FLOAT, sizeof(OverlayVertex), offsetof(OverlayVertex, position));
  Feed(kUv, 2, GL_FLOAT, sizeof(OverlayVertex), offsetof(OverlayVertex, uv));
  Feed(kColor, 4, GL_UNSIGNED_BYTE, sizeof(OverlayVertex), offsetof(OverlayVertex, color));
  glViewport(0, 0, screen.x, screen.y);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  // Alpha has factors of its own so that coverage adds up: 0.5 over 0.5 leaves 0.75, where the
  // colour factors would leave 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  // The shader subtracts 1 after this scaling: on a screen 800 wide, x = 600 becomes 600 * 2 / 800
  // - 1 = 0.5.
  const Vec4 to_clip(2.0f / screen, 0, 0);
  for (const Overlay::Batch& batch : overlay.batches) {
    const Program& program = programs_.Get(kOverlayShader, batch.picture ? 1 : 0);
    program.Use();
    program.Set(Program::kPass, &to_clip);
    if (batch.picture) {
      uploads_.Bind(0, batch.picture, batch.picture->mipmaps ? Sampling::kClamp : Sampling::kFlat);
    }
    const Vec2 low = glm::clamp(glm::round(batch.clip.min()), Vec2(0), screen);
    // Holding the upper corner at or above the lower one keeps the size from going negative, which
    // glScissor rejects. A clip wholly beyond the right edge ends up with no width.
    const Vec2 high = glm::clamp(glm::round(batch.clip.max()), low, screen);
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    glDrawElements(GL_TRIANGLES, batch.index_count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.first_index * sizeof(uint32_t)));
  }
}

}  // namespace zav::gl
