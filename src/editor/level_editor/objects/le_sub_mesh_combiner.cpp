/*
 * Puts an outline material on a renderer and takes it off again. Showing builds the combined mesh
 * the first time, swaps it in and appends the material; hiding undoes both. Two flags keep
 * repeated calls from stacking materials or building the mesh twice.
 */
#include "editor/level_editor/objects/le_sub_mesh_combiner.h"

#include "platform/render/mesh_renderer.h"

namespace zav {

LE_SubMeshCombiner::LE_SubMeshCombiner(Asset<Material> p_material, Asset<Mesh> p_mesh,
                                       Ref<MeshRenderer> p_renderer)
    : m_material(std::move(p_material)), m_mesh(std::move(p_mesh)), m_renderer(std::move(p_renderer)) {
  if (!m_mesh) {
    LogError("LE_SubMeshCombiner: p_mesh is null!");
    return;
  }
  // Nothing is to be built for a mesh of a single part, nor for one whose name says that it holds
  // the combined part already.
  m_isCombinedSubMeshGenerated = m_mesh->part_sizes().size() < 2 || m_mesh->name.ends_with(MESH_NAME_POSTFIX);
  // A copy of a selected object wears the outline already.
  m_isCombinedSubMeshVisible = m_renderer && !m_renderer->materials.empty() && m_material &&
                               m_renderer->materials.back() &&
                               m_renderer->materials.back()->name == m_material->name;
}

void LE_SubMeshCombiner::GenerateCombinedSubMesh() {
  if (m_isCombinedSubMeshGenerated || !m_mesh) return;
  m_isCombinedSubMeshGenerated = true;
  MeshData data = m_mesh->data();
  std::vector<uint32_t> all;
  // Parts of 6 and 9 indices give a third part of 15; the vertices are shared, not copied.
  for (const std::vector<uint32_t>& part : data.parts) all.insert(all.end(), part.begin(), part.end());
  data.parts.push_back(std::move(all));
  m_combinedMesh = MakeAsset<Mesh>(std::move(data));
  m_combinedMesh->name = m_mesh->name + std::string(MESH_NAME_POSTFIX);
}

void LE_SubMeshCombiner::ShowCombinedSubMesh() {
  if (m_isCombinedSubMeshVisible) return;
  if (!m_renderer) return LogError("LE_SubMeshCombiner: ShowCombinedSubMesh: lost reference to renderer!");
  GenerateCombinedSubMesh();
  // Null when nothing had to be built; the renderer then keeps its mesh and only gains the
  // material.
  if (m_combinedMesh) m_renderer->mesh = m_combinedMesh;
  m_renderer->materials.push_back(m_material);
  m_isCombinedSubMeshVisible = true;
}

void LE_SubMeshCombiner::HideCombinedSubMesh() {
  if (!m_isCombinedSubMeshVisible) return;
  if (!m_renderer) return LogError("LE_SubMeshCombiner: HideCombinedSubMesh: lost reference to renderer!");
  // Takes off whatever material is last, so nothing may be appended after the outline while it
  // shows.
  if (!m_renderer->materials.empty()) m_renderer->materials.pop_back();
  // Without the outline, the part that holds all the others would be drawn again in the last material.
  if (m_combinedMesh && m_renderer->mesh == m_combinedMesh) m_renderer->mesh = m_mesh;
  m_isCombinedSubMeshVisible = false;
}

}  // namespace zav
