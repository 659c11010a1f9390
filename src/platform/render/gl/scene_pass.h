#pragma once

#include "platform/render/gl/scene_shader.h"
#include "platform/render/gl/uploads.h"
#include "platform/render/renderer.h"
#include "platform/render/view.h"

namespace zav::gl {

// Draws the items of a view.
class ScenePass {
 public:
  ScenePass(Uploads& uploads, Programs& programs);

  // Uploads the view's pictures. Comes before any framebuffer is bound for it.
  void Prepare(const View& view);
  // Draws the view's shadow map, if it has one, and leaves another framebuffer bound.
  void DrawShadows(const View& view);
  // Into the bound framebuffer and viewport.
  void Draw(const View& view);

  Renderer::Statistics statistics;
  // Whether what is drawn may be sent to be shaded now, given how many triangles are held back already. If it
  // says no, they are held until it says yes.
  std::function<bool(size_t held)> may_send = [](size_t) { return true; };

 private:
  static constexpr int kShadowCells = 32;

  // An item with what has been decided about it.
  struct Call {
    const DrawItem* item;
    unsigned features;
    std::array<LampBlock, kMaxLamps> lamps;
    std::tuple<int, int, float, unsigned, const Material*> order;
  };
  // The cells of the shadow map that a box covers: a run of rows, and the same bits in each.
  struct Footprint {
    int first_row, last_row;
    uint32_t columns;
  };

  static Footprint FootprintOf(const Lens& shadow_lens, const Bounds& bounds);
  bool NearCaster(const View& view, const Bounds& bounds) const;
  Call Plan(const View& view, const DrawItem& item) const;
  void Run(const View& view, const Lens& lens, std::vector<Call>& calls);
  // `pixel` is the height of one, in shares of half the picture's.
  void SetSurface(const Program& program, const Surface& surface, unsigned features, float pixel);
  // With `shell`, the mesh's vertices come with the normals of a shell around it.
  void Submit(const Program& program, const DrawItem& item, const Asset<Mesh>& mesh, bool shell);

  Uploads& uploads_;
  Programs& programs_;
  Target shadow_map_{Target::kDepth};
  std::array<uint32_t, kShadowCells> shadowed_{};  // A bit for each cell that has a caster in it.
  Asset<Mesh> dome_;
  Buffer instances_;
  int pass_count_ = 0;
};

}  // namespace zav::gl
