#pragma once

#include <string>

#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/record.h"

namespace zav {

class S_SnapToObject;

// One object that may be attached at a snap point: its template, where it goes from the point, and how its
// preview in the ring of choices looks.
struct S_SnapToObjectPrefab {
  std::string m_prefabResourcePath;
  Vec3 m_localPosition{0};
  Vec3 m_localEulerRotation{0};
  Vec3 m_localScale{1};
  Vec3 m_previewScale{0.25f};  // Of the preview, relative to how large a fifth of the screen is there.
  Vec3 m_previewEulerRotation{0};
  ZAV_RECORD(m_prefabResourcePath, m_localPosition, m_localEulerRotation, m_localScale, m_previewScale,
             m_previewEulerRotation)
};

// A place on an object where others can be attached, shown as a button that opens the ring of choices.
struct LE_ObjectSnapPoint {
  static constexpr const char* BUTTON_VISUALS_NAME = "LE_ObjectSnapPoint.Button.Visuals";

  Ref<Object> m_point;  // Where attached objects are placed.
  List<S_SnapToObjectPrefab> m_prefabs;
  Vec3 m_snapButtonLocalOffset{0};
  float m_snapButtonSize = 1;
  Ref<S_SnapToObject> m_snapSysInstance;  // Made while editing.
  ZAV_RECORD(m_point, m_prefabs, m_snapButtonLocalOffset, m_snapButtonSize)

  // Puts the button and its ring on the point; none when the point or its choices are missing.
  Ref<S_SnapToObject> InstatiateSnapSystem(Object* p_buttonVisuals, bool p_isDrawUI = false,
                                           Asset<Material> p_materialLine = nullptr,
                                           Asset<Material> p_materialFill = nullptr);
};

}  // namespace zav
