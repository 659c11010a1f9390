#pragma once

#include "platform/math/shapes.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace zav {

class Camera;

// A small cube in a corner of the editor's view, turned as the world is seen. A click on a face brings the
// camera round to look along that axis at the pivot; a click on its body switches between perspective and
// orthographic.
class CPG_CameraPerspectiveGizmo : public Component {
 public:
  enum EButtonTypes { TOGGLE_ORTHO, X_POS, X_NEG, Y_POS, Y_NEG, Z_POS, Z_NEG };

  Vec2 m_relativeScreenPos{0.85f, 0.85f};
  float m_relativeScreenSize = 0.1f;
  int m_layerToUse = 31;
  Vec3 m_pivot;
  float m_minDistToPivot = 15;
  float m_orthoOffset = 0;
  Ref<Camera> m_targetCamera;
  Ref<Camera> m_ownCamera;
  Event<> m_onBeforeSwitchToOrthographic, m_onAfterSwitchToOrthographic, m_onBeforeSwitchToPerspective,
      m_onAfterSwitchToPerspective;

  // The content's cube, made for that camera on that layer; none, with the reason logged, if it cannot be.
  static Ref<CPG_CameraPerspectiveGizmo> Create(World& world, const Ref<Camera>& p_targetCamera,
                                                int p_layerToUse);
  // Its corner of the screen, in pixels from the bottom left.
  Rect PixelRect() const;
  // The camera that draws the cube, which its faces' clicks are seen through.
  Ref<Camera> OwnCamera();
  void ReportClick(int type);
  void ToggleOrtho();
  void ToogleAxis(Vec3 direction);  // Named as the design names it.

  void OnCreate() override;
  void OnLateFrame() override;
  void OnDestroy() override;
};

// On each face of the cube: which button it is. A click on it, through the cube's camera, tells the cube.
class CPG_MouseReporter : public Component {
 public:
  Ref<CPG_CameraPerspectiveGizmo> m_parent;
  int m_type = CPG_CameraPerspectiveGizmo::TOGGLE_ORTHO;

  void OnCreate() override;
};

}  // namespace zav
