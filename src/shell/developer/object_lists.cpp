/*
 * Fills scroll lists with one button per object, and a click on a button flips whether its object
 * is active. Both components build their buttons through AddButton. SceneObjectsDebugging keeps
 * its objects and their buttons in two lists matched by index, so that a click can also rewrite
 * the state shown on its button. DebugToggleObjects keeps no list: each click holds its own
 * reference to its object.
 */
#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"

// Lists of buttons that switch a scene's objects on and off.
namespace zav {
namespace {

// An inactive object ends the walk there, so everything below it is left out too. A parent lands
// in the list before its children.
void CollectActive(Object& object, List<Ref<Object>>& found) {
  if (!object.active()) return;
  found.push_back(object);
  for (Object* child : object.children()) CollectActive(*child, found);
}

Object& AddButton(Component& owner, const Template& look, Ref<Object> list, const Object& subject,
                  std::function<void()> click) {
  Object& button = owner.world().Instantiate(look, {.parent = list});
  button.Child(0).Get<Text>()->text = subject.name();
  button.Get<Button>()->on_click.Listen(owner, std::move(click));
  return button;
}

}  // namespace

// Every active object.
class SceneObjectsDebugging : public Component {
 public:
  bool init = false;  // The list is made only once.
  List<Ref<Object>> ActiveObjects;
  Ref<Object> Canvas_Active_Scroll;
  Asset<Template> button;  // Child 0 takes the name, child 1 the state.
  List<Ref<Object>> ActiveUIOBJ;

  void UpdateList() {
    if (std::exchange(init, true)) return;
    for (Object* root : world().Roots()) CollectActive(*root, ActiveObjects);
    UpdateUI();
  }

  void UpdateUI() {
    for (int i = 0; i < ActiveObjects.Count(); ++i) {
      // The button must be in ActiveUIOBJ before ShowState(i) looks it up. The click keeps the
      // index, not the object, because it needs both the object and its label.
      ActiveUIOBJ.push_back(
          AddButton(*this, *button, Canvas_Active_Scroll, *ActiveObjects[i], [this, i] { ActvDectObj(i); }));
      ShowState(i);
    }
  }

  void ActvDectObj(int objint) {
    const Ref<Object> subject = ActiveObjects[objint];
    // The object may have been destroyed since the list was made. The click then only logs, and
    // the label keeps its last state.
    LogInfo("{}", subject ? subject->Path() : "Does not exists");
    if (!subject) return;
    subject->SetActive(!subject->active());
    ShowState(objint);
  }

  void CleanUI() {
    ActiveObjects.clear();
    // The member is emptied first and the loop runs over the old list, so ActiveUIOBJ no longer
    // names a button that is being destroyed.
    for (const Ref<Object>& made : std::exchange(ActiveUIOBJ, {})) made->Destroy();
  }

 private:
  void ShowState(int index) {
    ActiveUIOBJ[index]->Child(1).Get<Text>()->text = ActiveObjects[index]->active() ? "True" : "False";
  }
};
ZAV_COMPONENT(SceneObjectsDebugging) {
  ZAV_FIELDS(init, Canvas_Active_Scroll, button);
  ZAV_ACTIONS(UpdateList, ActvDectObj, CleanUI);
}

// The roots of the active scene.
class DebugToggleObjects : public Component {
 public:
  Asset<Template> ObjectToggleButton;
  Ref<Object> Scroll_Parent;

  void OnFirstFrame() override {
    for (const Ref<Object> root : world().scenes().active().roots()) {
      // The reference is captured by value and tested at each click, as the root may be gone by
      // then.
      AddButton(*this, *ObjectToggleButton, Scroll_Parent, *root, [root] {
        if (root) root->SetActive(!root->active());
      });
    }
  }
};
ZAV_COMPONENT(DebugToggleObjects) { ZAV_FIELDS(ObjectToggleButton, Scroll_Parent); }

}  // namespace zav
