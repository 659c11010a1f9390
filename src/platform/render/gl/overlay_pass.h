#pragma once

#include "platform/render/gl/program.h"
#include "platform/render/gl/uploads.h"
#include "platform/render/overlay.h"

namespace zav::gl {

class OverlayPass {
 public:
  OverlayPass(Uploads& uploads, Programs& programs) : uploads_(uploads), programs_(programs) {}

  // Into the bound framebuffer. Its pictures must have been prepared.
  void Draw(const Overlay& overlay, Vec2 screen);

 private:
  Uploads& uploads_;
  Programs& programs_;
  VertexArray inputs_;
  Buffer vertices_, indices_;
};

}  // namespace zav::gl
