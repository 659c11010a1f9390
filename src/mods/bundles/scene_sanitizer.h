#pragma once

#include <string>

#include "platform/scene/component.h"

namespace zav {

class Scene;

// Makes a scene that came from outside inert: whatever it brings that could act (the game's own component
// kinds, interface widgets and what they are bound to) is removed before any of it has run. The scene is
// expected asleep. Removals take effect at the end of the frame, so check only in a later frame.
struct SceneSanitizer {
  // Interface widgets, drawn interface elements and layout. A canvas is not one: the check counts it.
  static bool IsDangerous(const Component& component);
  // A kind of the game's: none is safe in a scene from outside.
  static bool IsScript(const Component& component);

  // Destroys dangerous objects, empties every event field and removes every script. True if it found any.
  static bool SanitizeScene(Scene& scene);
  // The number of dangerous components, canvases and scripts that are still there, with the report that
  // lists them. Disables the canvases that it counts.
  struct Verdict {
    int count = 0;
    std::string report;
  };
  static Verdict ConfirmSanitization(Scene& scene);
  static void DisableAllUIInScene(Scene& scene);
  // "Root/Child/Object"
  static std::string GetFullPath(const Object& object);
  static void RemoveSafely(Object& object) { object.Destroy(); }
  static void RemoveSafely(Component& component) { component.Destroy(); }
};

}  // namespace zav
