#pragma once

#include "editor/level_editor/snapping/le_object_snap_point.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/record.h"

namespace zav {

// A look of a placed object that shows some of its parts and hides others.
struct LE_ObjectVariationActivateDeactivate {
  std::string m_name;
  List<Ref<Object>> m_objs;
  List<bool> m_objIsActivateStates;
  ZAV_RECORD(m_name, m_objs, m_objIsActivateStates)
};

// Puts the object and all below it on the layer.
void SetLayerBelow(Object& object, int layer);

// On the root of every object that can be placed in an editor level. Its name is its template's path.
class LE_Object : public Component {
 public:
  enum ESnapType {
    SNAP_DISABLED,
    SNAP_TO_TERRAIN,
    SNAP_TO_OBJECT,
    SNAP_TO_3D_GRID,
    SNAP_TO_2D_GRID_AND_TERRAIN
  };

  std::string m_iconPath;         // Of its picture in the object browser.
  int m_maxInstancesInLevel = 0;  // 0 for no limit.
  bool m_isWithColorProperty = false;
  Color m_color;
  bool m_isRigidbodySleepingStart = true;
  bool m_isRigidbodySleepingStartEditable = true;
  List<LE_ObjectVariationActivateDeactivate> m_variationsActivateDeactivate;
  int m_variationsDefaultIndex = 0;  // The look in use, saved with the level.
  float m_rotationRndEulerY = -1;    // Full width of a random turn at placement; none when not above 0.
  bool m_isPlacementRotationByNormal = true;
  // Which handles the object offers, and along or about which of its axes.
  bool m_isSmartMove = true;
  bool m_isMovable = true, m_isMovableOnX = true, m_isMovableOnY = true, m_isMovableOnZ = true;
  bool m_isRotatable = true, m_isRotatableAroundX = true, m_isRotatableAroundY = true,
       m_isRotatableAroundZ = true;
  bool m_isScaleable = true, m_isScaleableOnX = true, m_isScaleableOnY = true, m_isScaleableOnZ = true;
  bool m_isUniformScale = false;   // Its scale handle scales all axes together.
  int m_snapType = SNAP_DISABLED;  // An ESnapType.
  List<LE_ObjectSnapPoint> m_objectSnapPoints;
  int m_rootSnapPointIndex = -1;  // Of its own snap point through which it hangs on another; -1 for none.
  Vec3 m_snapGridOffset{0};
  Vec3 m_snapGridCellSize{10};
  // Made when the camera comes this near, and taken away beyond the other distance.
  bool m_isLevelStreaming = false;
  float m_levelStreamingInstantiateDistance = 100, m_levelStreamingDestroyDistance = 100;
  float m_levelStreamingInstantiateDistanceInEditor = 200, m_levelStreamingDestroyDistanceInEditor = 200;
  int m_levelStreamingUpdateFrequency = 15;  // Frames between looks at the distance.

  int m_UID = 0;  // Unique in a level.

  // New objects take UIDs above every one that a loaded level has used.
  static void ReportUsedUID(int p_usedUID);
  static void ResetUIDs() { s_nextFreeUID = 1; }
  static int NextFreeUID() { return s_nextFreeUID; }

  // Tints every renderer of the object.
  void SetColorProperty(const Color& color);
  // Shows the parts of that look; an index with no look is logged and changes nothing.
  void ApplyVariation(int p_variationIndex);

  void OnCreate() override;

 private:
  static inline int s_nextFreeUID = 1;
};

}  // namespace zav
