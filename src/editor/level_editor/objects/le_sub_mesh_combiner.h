#pragma once

#include "platform/assets/asset.h"
#include "platform/scene/ref.h"

namespace zav {

class Material;
class Mesh;
class MeshRenderer;

// The outline of one mesh of a selected object. The outline material goes after the renderer's own; for a
// mesh of several parts it needs a part of its own that holds all their triangles, which is made once, in a
// copy of the mesh that the renderer wears while the outline shows.
class LE_SubMeshCombiner {
 public:
  static constexpr std::string_view MESH_NAME_POSTFIX = "_combSubMesh";

  LE_SubMeshCombiner(Asset<Material> p_material, Asset<Mesh> p_mesh, Ref<MeshRenderer> p_renderer);

  void ShowCombinedSubMesh();
  void HideCombinedSubMesh();
  bool IsVisible() const { return m_isCombinedSubMeshVisible; }
  const Asset<Mesh>& CombinedMesh() const { return m_combinedMesh; }

 private:
  void GenerateCombinedSubMesh();

  Asset<Material> m_material;
  Asset<Mesh> m_mesh;
  Asset<Mesh> m_combinedMesh;  // The mesh and a part of all its triangles, worn while it is outlined.
  Ref<MeshRenderer> m_renderer;
  bool m_isCombinedSubMeshVisible = false;
  bool m_isCombinedSubMeshGenerated = false;
};

}  // namespace zav
