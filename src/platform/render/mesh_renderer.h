#pragma once

#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace zav {

enum class ShadowMode { kOff, kOn, kOnly };
constexpr std::string_view EnumNames(ShadowMode) { return "off on only"; }

// <MeshRenderer mesh="Models/Cone" materials="Materials/Orange, Materials/White"/>
// Distant meshes are simplified, and tiny ones left out, without being asked.
class MeshRenderer : public Drawable {
 public:
  Asset<Mesh> mesh;
  // One for each part of the mesh; the last serves any further parts. Content may also say `material`.
  List<Asset<Material>> materials;
  ShadowMode shadows = ShadowMode::kOn;
  bool receive_shadows = true;
  bool baked = false;      // Scenery whose light and shadow the map already holds.
  int sort_order = 0;      // Among see-through things of one queue, higher ones are drawn later.
  float max_distance = 0;  // From the camera to its bounds; 0 for no limit.

  // The material as it is shared; unset if there is none.
  Asset<Material> material(int index = 0) const { return materials.Has(index) ? materials[index] : nullptr; }
  // Swaps a material for a copy that only this renderer uses, the first time, and gives that.
  Asset<Material> OwnMaterial(int index = 0);
  virtual Bounds WorldBounds() const;
  // Whether it is active and in front of an active camera that sees its layer.
  bool IsVisible() const;

  void Collect(View& view) override;

 protected:
  virtual std::vector<Mat4> Pose() const { return {}; }

 private:
  std::vector<Asset<Material>> own_;
};

// A mesh bent by the objects that its bones name. They are looked for when it is created: under `skeleton`,
// or else under its nearest ancestor that has the first of them.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  Ref<Object> skeleton;

  void OnCreate() override { FindBones(); }
  // Call it after changing `mesh` or `skeleton`.
  void FindBones();
  Bounds WorldBounds() const override;

 private:
  std::vector<Mat4> Pose() const override;

  std::vector<Ref<Object>> bones_;
};

}  // namespace zav
