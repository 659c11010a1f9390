#include "editor/level_editor/objects/le_object.h"

#include <algorithm>
#include <limits>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/describe.h"

namespace zav {

ZAV_COMPONENT(LE_Object) {
  ZAV_FIELDS(m_iconPath, m_maxInstancesInLevel, m_isWithColorProperty, m_color, m_isRigidbodySleepingStart,
             m_isRigidbodySleepingStartEditable, m_variationsActivateDeactivate, m_variationsDefaultIndex,
             m_rotationRndEulerY, m_isPlacementRotationByNormal, m_isSmartMove, m_isMovable, m_isMovableOnX,
             m_isMovableOnY, m_isMovableOnZ, m_isRotatable, m_isRotatableAroundX, m_isRotatableAroundY,
             m_isRotatableAroundZ, m_isScaleable, m_isScaleableOnX, m_isScaleableOnY, m_isScaleableOnZ,
             m_isUniformScale, m_snapType, m_objectSnapPoints, m_rootSnapPointIndex, m_snapGridOffset,
             m_snapGridCellSize, m_isLevelStreaming, m_levelStreamingInstantiateDistance,
             m_levelStreamingDestroyDistance, m_levelStreamingInstantiateDistanceInEditor,
             m_levelStreamingDestroyDistanceInEditor, m_levelStreamingUpdateFrequency, m_UID);
}

void SetLayerBelow(Object& object, int layer) {
  object.SetLayer(layer);
  for (Object* child : object.children()) SetLayerBelow(*child, layer);
}

void LE_Object::ReportUsedUID(int p_usedUID) {
  if (p_usedUID < std::numeric_limits<int>::max()) s_nextFreeUID = std::max(s_nextFreeUID, p_usedUID + 1);
}

void LE_Object::OnCreate() {
  if (m_UID <= 0) m_UID = s_nextFreeUID++;
  if (m_isWithColorProperty) SetColorProperty(m_color);
  if (!m_variationsActivateDeactivate.empty()) ApplyVariation(m_variationsDefaultIndex);
}

void LE_Object::ApplyVariation(int p_variationIndex) {
  // An object with no looks keeps the index that its level gave it.
  if (m_variationsActivateDeactivate.empty()) {
    m_variationsDefaultIndex = p_variationIndex;
    return;
  }
  if (!m_variationsActivateDeactivate.Has(p_variationIndex)) {
    LogWarning("LE_Object: ApplyVariation: '{}' has no variation {}!", object().name(), p_variationIndex);
    return;
  }
  const LE_ObjectVariationActivateDeactivate& look = m_variationsActivateDeactivate[p_variationIndex];
  if (look.m_objs.size() != look.m_objIsActivateStates.size())
    LogWarning("LE_Object: ApplyVariation: the variation '{}' has not as many parts as states!", look.m_name);
  for (size_t i = 0; i < std::min(look.m_objs.size(), look.m_objIsActivateStates.size()); ++i) {
    if (look.m_objs[i]) look.m_objs[i]->SetActive(look.m_objIsActivateStates[i]);
  }
  m_variationsDefaultIndex = p_variationIndex;
}

void LE_Object::SetColorProperty(const Color& color) {
  m_color = color;
  for (const Ref<MeshRenderer>& renderer : object().GetAllInChildren<MeshRenderer>(Search::kHiddenToo)) {
    if (const Asset<Material> own = renderer->OwnMaterial()) own->SetColor(color);
  }
}

}  // namespace zav
