#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace zav {

// On the root of every object that can be placed in an editor level. Its name is its template's path.
class LE_Object : public Component {
 public:
  std::string m_iconPath;         // Of its picture in the object browser.
  int m_maxInstancesInLevel = 0;  // 0 for no limit.
  bool m_isWithColorProperty = false;
  Color m_color;
  bool m_isRigidbodySleepingStart = true;
  bool m_isRigidbodySleepingStartEditable = true;
  int m_variationsDefaultIndex = 0;
  float m_rotationRndEulerY = -1;  // Full width of a random turn at placement; none when not above 0.
  bool m_isPlacementRotationByNormal = true;

  int m_UID = 0;  // Unique in a level.

  // New objects take UIDs above every one that a loaded level has used.
  static void ReportUsedUID(int p_usedUID);
  static void ResetUIDs() { s_nextFreeUID = 1; }
  static int NextFreeUID() { return s_nextFreeUID; }

  // Tints every renderer of the object.
  void SetColorProperty(const Color& color);

  void OnCreate() override;

 private:
  static inline int s_nextFreeUID = 1;
};

}  // namespace zav
