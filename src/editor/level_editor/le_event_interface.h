#pragma once

#include <any>

#include "platform/scene/event.h"

namespace zav {

enum class LE_ELevelDataChangeType {
  TERRAIN_LOADED_DEFAULT,
  TERRAIN_HEIGHTS,
  TERRAIN_ALPHAMAPS,
  TERRAIN_TEXTURES,
  TERRAIN_SELECTION,
  OBJECT_PLACE,
  OBJECT_TRANSFORM,
  OBJECT_RIGIDBODY_SLEEPING_START,
  OBJECT_COLOR,
  OBJECT_VARIATION,
  OBJECT_DELETE,
  LEVEL_ICON,
};

struct LE_LevelDataChangedEvent {
  LE_ELevelDataChangeType m_changeType;
};

// The level editor's events. Each passes a pointer to its sender, and a record.
struct LE_EventInterface {
  static inline Event<const std::any&, const LE_LevelDataChangedEvent&> OnChangeLevelData;
};

}  // namespace zav
