#pragma once

#include <functional>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace zav {

class Camera;

// On each preview in a snap point's ring of choices: it keeps its size on the screen, answers clicks on a
// sphere round it, and draws a ring behind it so that it stands out from the ground.
class S_SnapToObjectPreview : public Component {
 public:
  static constexpr int kRingVertices = 30;

  bool m_isDrawUI = true;
  float m_relativeScreenSize = 0.2f;  // Of the screen's height: the size that it keeps on the screen.
  Asset<Material> m_uiMaterialLine, m_uiMaterialFill;

  void Init(bool p_isDrawUI, float p_relativeScreenSize, std::function<void()> p_onClick,
            Asset<Material> p_uiMaterialLine, Asset<Material> p_uiMaterialFill);
  // How large the size that it keeps on the screen is in the world, where it is.
  float WorldRadius() const { return m_worldRadius; }
  void Click() const;

  void OnCreate() override;
  void OnLateFrame() override;

 private:
  void UpdateRing(const Camera& camera);

  std::function<void()> m_onClick;
  Ref<Object> m_ring;
  Asset<Mesh> m_uiMesh;
  float m_worldRadius = 1;
  Vec3 m_colliderCentre{0};
};

}  // namespace zav
