#pragma once

#include "platform/render/gl/program.h"
#include "platform/render/gl/uploads.h"
#include "platform/render/view.h"

namespace zav::gl {

// Takes a drawn scene to its final size and look, in one full-size pass.
class PostPass {
 public:
  PostPass(Uploads& uploads, Programs& programs) : uploads_(uploads), programs_(programs) {}

  static bool IsNeeded(const View& view);
  // Makes the small soft copy that glow and focus use, if they are on; leaves another framebuffer bound.
  void Soften(Target& scene, const View& view);
  // Into the bound framebuffer and viewport.
  void Draw(Target& scene, const View& view);

 private:
  void Run(unsigned features, GLuint source, Vec2 step, const View& view);

  Uploads& uploads_;
  Programs& programs_;
  Target soft_{Target::kColor};
  Target spare_{Target::kColor};
  VertexArray no_inputs_;
};

}  // namespace zav::gl
