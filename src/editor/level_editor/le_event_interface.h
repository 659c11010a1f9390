/*
 * Carries news of level changes, saving and loading between parts of the editor through static
 * events, so that sender and listener need no reference to each other.
 */
#pragma once

#include <any>
#include <functional>
#include <string>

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

// Tells only the kind of change; the new values are not in the record.
struct LE_LevelDataChangedEvent {
  LE_ELevelDataChangeType m_changeType;
};

struct LE_SaveEvent {
  std::string m_savedLevelData, m_savedLevelMeta;
  int m_removedDuplicatesCount = 0;
};

// A listener hands over the stored level and its meta data by calling these, each with the bytes
// in a string.
struct LE_LoadEvent {
  std::function<void(const std::string&)> LoadLevelDataFromBytesCallback;
  std::function<void(const std::string&)> LoadLevelMetaFromBytesCallback;
};

// The level editor's events. Each passes a pointer to its sender, and a record.
struct LE_EventInterface {
  static inline Event<const std::any&, const LE_LevelDataChangedEvent&> OnChangeLevelData;
  static inline Event<const std::any&, const LE_SaveEvent&> OnSave;
  static inline Event<const std::any&, const LE_LoadEvent&> OnLoad;
  static inline Event<const std::any&> OnLoadedLevelInEditor;

  // Covers all four events; one added above must be cleared here too, or its listeners would
  // survive this call.
  static void UnregisterAll() {
    OnChangeLevelData.Clear();
    OnSave.Clear();
    OnLoad.Clear();
    OnLoadedLevelInEditor.Clear();
  }
};

}  // namespace zav
