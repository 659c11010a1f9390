#pragma once

#include "editor/level_editor/objects/le_object_commands.h"
#include "platform/scene/component.h"

namespace zav {

class LE_GUI3dObject;
class LE_GUIInterface;
class LE_ObjectMap;
class Random;

// The editor's side of placed objects: it turns the object buttons and the chosen object's properties into
// commands, and shows the chosen object's state in the interface every frame.
class LE_LogicObjects {
 public:
  LE_LogicObjects(Component& owner, Ref<LE_GUI3dObject> p_GUI3dObject, Ref<LE_ObjectMap> p_objectMap);
  ~LE_LogicObjects() { Destroy(); }

  void Update();
  void Destroy();

  // The random turn and scale that a template gives a new copy of itself, applied to where it will be made.
  static void ApplyRandomity(const LE_Object& p_rules, Random& random, LE_ObjectState& p_state);

 private:
  LE_Object* Selected() const;
  void OnSleepChanged(bool p_isSleepingOnStart);
  void OnColorChanged(const Color& p_color);
  void OnVariationChanged(int p_variationIndex);
  void OnDelete();
  void WarnMissingDelegates(const LE_GUIInterface& gui) const;

  Component& owner_;
  Ref<LE_GUI3dObject> m_GUI3dObject;
  Ref<LE_GUIInterface> gui_;
};

}  // namespace zav
