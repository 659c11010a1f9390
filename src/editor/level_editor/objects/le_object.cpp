#include "editor/level_editor/objects/le_object.h"

#include <algorithm>
#include <limits>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/describe.h"

namespace zav {

ZAV_COMPONENT(LE_Object) {
  ZAV_FIELDS(m_iconPath, m_maxInstancesInLevel, m_isWithColorProperty, m_color, m_isRigidbodySleepingStart,
             m_isRigidbodySleepingStartEditable, m_variationsDefaultIndex, m_rotationRndEulerY,
             m_isPlacementRotationByNormal, m_UID);
}

void LE_Object::ReportUsedUID(int p_usedUID) {
  if (p_usedUID < std::numeric_limits<int>::max()) s_nextFreeUID = std::max(s_nextFreeUID, p_usedUID + 1);
}

void LE_Object::OnCreate() {
  if (m_UID <= 0) m_UID = s_nextFreeUID++;
  if (m_isWithColorProperty) SetColorProperty(m_color);
}

void LE_Object::SetColorProperty(const Color& color) {
  m_color = color;
  for (const Ref<MeshRenderer>& renderer : object().GetAllInChildren<MeshRenderer>(Search::kHiddenToo)) {
    if (const Asset<Material> own = renderer->OwnMaterial()) own->SetColor(color);
  }
}

}  // namespace zav
