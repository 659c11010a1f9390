#include "platform/scene/describe.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"

// Behaviours that show and hide objects, or tell which are shown.
namespace zav {
namespace {

// -1 if none is.
int LastShown(const List<Ref<Object>>& objects) {
  int index = objects.Count() - 1;
  while (index >= 0 && !(objects[index] && objects[index]->active_self())) --index;
  return index;
}

}  // namespace

class SwapConfigurationPanel : public Component {
 public:
  List<Ref<Object>> Panels;

  void PickPanel(int numb) {
    for (const Ref<Object>& panel : Panels) panel->SetActive(false);
    Panels[numb]->SetActive(true);
  }
};
ZAV_COMPONENT(SwapConfigurationPanel) {
  ZAV_FIELDS(Panels);
  ZAV_ACTIONS(PickPanel);
}

class ReActivateAllButtons : public Component {
 public:
  Ref<Object> ActivateAllChildrenFromParent;

  void OnActivate() override {
    for (const Ref<Object>& child : ActivateAllChildrenFromParent->Children()) child->SetActive(true);
  }
};
ZAV_COMPONENT(ReActivateAllButtons) { ZAV_FIELDS(ActivateAllChildrenFromParent); }

class CountUIElements : public Component {
 public:
  Ref<Object> CountFrom;

  void OnActivate() override {
    const auto count = std::ranges::count_if(CountFrom->children(), &Object::active);
    Get<Text>()->text = std::to_string(count) + " Items";
  }
};
ZAV_COMPONENT(CountUIElements) { ZAV_FIELDS(CountFrom); }

// Its text names the last of some objects that is shown.
class GetString : public Component {
 public:
  List<Ref<Object>> GetFrom;

  void OnActivate() override {
    if (const int index = LastShown(GetFrom); index >= 0) Get<Text>()->text = GetFrom[index]->name();
  }
};
ZAV_COMPONENT(GetString) { ZAV_FIELDS(GetFrom); }

class IfActiveResize : public Component {
 public:
  List<Ref<Object>> ResizeObject;
  Vec3 PreferableSize{1};
  int pick = 0;

  void OnActivate() override {
    if (const int index = LastShown(ResizeObject); index >= 0) pick = index;
    ResizeObject[pick]->SetLocalScale(PreferableSize);
  }
};
ZAV_COMPONENT(IfActiveResize) { ZAV_FIELDS(ResizeObject, PreferableSize, pick); }

// Its first child is shown while another object is.
class DeactiveMe : public Component {
 public:
  Ref<Object> GetActive_From;
  bool arr = false;  // Or while Ar1 is.
  Ref<Object> Ar1;

  void OnFrame() override {
    object().Child(0).SetActive(GetActive_From->active_self() || (arr && Ar1->active_self()));
  }
};
ZAV_COMPONENT(DeactiveMe) { ZAV_FIELDS(GetActive_From, arr, Ar1); }

class ActiveIFActive : public Component {
 public:
  Ref<Object> IfIsActive, ActiveThisAlso;
  bool self_active = true;          // Only its own switch counts, not those above it.
  bool If_Active_Deactive = false;  // The other way round.

  void OnStep() override {
    const bool shown = self_active ? IfIsActive->active_self() : IfIsActive->active();
    ActiveThisAlso->SetActive(shown != If_Active_Deactive);
  }
};
ZAV_COMPONENT(ActiveIFActive) { ZAV_FIELDS(IfIsActive, ActiveThisAlso, self_active, If_Active_Deactive); }

// Hides itself once a button can be used, despite the name.
class ActiveMeIfButtonsActive : public Component {
 public:
  bool parent = false;  // The button is the parent's.
  Ref<Button> buttonSelect;

  void OnFrame() override {
    object().SetActive(!(parent ? object().parent()->Get<Button>() : buttonSelect)->interactable);
  }
};
ZAV_COMPONENT(ActiveMeIfButtonsActive) { ZAV_FIELDS(parent, buttonSelect); }

class UI_Preview_Map_Overlay : public Component {
 public:
  void OnActivate() override {
    const Ref<Object> parent = object().parent();
    if (const Ref<Object> overlay = parent ? parent->FindChild("Overlay") : nullptr)
      overlay->SetActive(false);
  }
};
ZAV_COMPONENT(UI_Preview_Map_Overlay) {}

}  // namespace zav
