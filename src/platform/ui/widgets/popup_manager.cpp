/*
 * Fills and shows pop-ups that already exist as children of this object. ShowText and ShowPictures
 * find one by name, replace its texts and buttons through Fill, and activate it last, so that it
 * appears complete. The buttons are created anew at each showing, and each one's listener hides
 * the pop-up before it calls back.
 */
#include "platform/ui/widgets/popup_manager.h"

#include "platform/render/picture.h"
#include "platform/scene/describe.h"
#include "platform/scene/template.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"

namespace zav {
namespace {

// The text may sit on the named object or on its first child, as with a button that wraps its
// label. A name that is not found is passed over, so a pop-up can do without a title.
void SetText(Object& popup, std::string_view name, const std::string& text) {
  if (const Ref<Object> holder = popup.FindDescendant(name)) {
    if (const Ref<Text> label = holder->Get<Text>())
      label->text = text;
    else if (holder->ChildCount() > 0)
      if (const Ref<Text> inner = holder->Child(0).Get<Text>()) inner->text = text;
  }
}

}  // namespace

ZAV_COMPONENT(PopupManager) { ZAV_FIELDS(button, picture_button); }

// Searches the world at each call and keeps no pointer between worlds.
Ref<PopupManager> PopupManager::Instance(World& world) { return world.FindFirst<PopupManager>(); }

// Looks at direct children only, hidden ones included, and the first match wins. An unknown name
// is logged and gives null, which callers must check.
Ref<Object> PopupManager::Popup(const std::string& name) const {
  for (Object* child : object().children()) {
    if (child->name() == name) return child;
  }
  LogError("PopupManager: there is no pop-up named '{}'!", name);
  return nullptr;
}

void PopupManager::Set(const std::string& name, bool shown) {
  if (const Ref<Object> popup = Popup(name)) popup->SetActive(shown);
}

// Does its own search instead of calling Popup, so asking about an unknown name logs no error. It
// reads the pop-up's own flag, not whether its parents are active.
bool PopupManager::IsShown(const std::string& name) const {
  for (Object* child : object().children()) {
    if (child->name() == name) return child->active_self();
  }
  return false;
}

void PopupManager::Fill(Object& popup, const std::string& title, const std::string& text,
                        const std::vector<Choice>& choices) {
  SetText(popup, "Title", title);
  SetText(popup, "Message", text);
  const Ref<Object> row = popup.FindDescendant("Buttons");
  // Without a button row or template the texts are still set, but the choices are left out.
  if (!row || !button) return;
  // Clears the buttons of the last showing, which would otherwise pile up beside the new ones.
  row->DestroyChildren();
  // The listener outlives this call, so it holds a reference that it can test instead of the plain
  // `popup`.
  const Ref<Object> shown = popup;
  for (const Choice& choice : choices) {
    Object& made = world().Instantiate(*button, {.parent = row});
    made.SetName(choice.label);
    SetText(made, "Label", choice.label);
    if (const Ref<Button> pressed = made.Get<Button>()) {
      pressed->on_click.Listen(*this, [shown, chosen = choice.chosen] {
        // Hiding comes first: if the callback shows this same pop-up again, hiding it afterwards
        // would undo that.
        if (shown) shown->SetActive(false);
        if (chosen) chosen();
      });
    }
  }
}

void PopupManager::ShowText(const std::string& name, const std::string& title, const std::string& text,
                            const std::vector<Choice>& choices) {
  const Ref<Object> popup = Popup(name);
  if (!popup) return;
  // Replaces the old choices even when `choices` is empty; the row is then left bare.
  Fill(*popup, title, text, choices);
  popup->SetActive(true);
}

void PopupManager::ShowPictures(const std::string& name, const std::string& title, const std::string& text,
                                const std::vector<Asset<Picture>>& pictures,
                                const std::function<void(int)>& picked, const std::vector<Choice>& choices) {
  const Ref<Object> popup = Popup(name);
  if (!popup) return;
  Fill(*popup, title, text, choices);
  // The picture list is optional: without it or its template, the pop-up still opens with its
  // texts and choices.
  if (const Ref<Object> list = popup->FindDescendant("Pictures"); list && picture_button) {
    list->DestroyChildren();
    for (int i = 0; i < static_cast<int>(pictures.size()); ++i) {
      Object& made = world().Instantiate(*picture_button, {.parent = list});
      // Named by index from Option0 upwards, the same number that `picked` receives.
      made.SetName(fmt::format("Option{}", i));
      if (const Ref<Object> image = made.FindDescendant("Picture"))
        if (const Ref<Sprite> sprite = image->Get<Sprite>()) sprite->picture = pictures[i];
      if (const Ref<Button> pressed = made.Get<Button>()) {
        const Ref<Object> shown = popup;
        // `picked` and `i` are captured by copy, since the caller's function and the loop are gone
        // when the click comes.
        pressed->on_click.Listen(*this, [shown, picked, i] {
          if (shown) shown->SetActive(false);
          if (picked) picked(i);
        });
      }
    }
  }
  popup->SetActive(true);
}

}  // namespace zav
