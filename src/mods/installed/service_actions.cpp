// What an installed mod's button offers of the mod service: an update when it has a newer file, and the
// mod's window.
#include "mods/browser/mod_browser.h"
#include "mods/mod_manager.h"
#include "platform/assets/text.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "shell/notifications/notifications.h"

namespace zav {
namespace {

void Label(Object& action, const std::string& text, const Color& color) {
  if (const Ref<Text> label = action.Child(2).GetInChildren<Text>(Search::kHiddenToo)) {
    label->text = text;
    label->color = color;
  }
}

}  // namespace

// Runs after MakeButton has attached the Delete press and hidden Child(6). A mod folder whose name
// is no number, or a missing browser, leaves the button like that: it deletes, and nothing of the
// service shows.
void ModManager::OfferServiceActions(const Mod& mod, Object& button) {
  const std::optional<int> id = ToInt(mod.id);
  if (!id || !Mod_Browser) return;
  // May be empty even when an update is due; the notice then uses the content folder's name.
  const std::optional<ZavModIo::Mod> record = Mod_Browser->GetModInfoByModIDDirectly(*id);
  Object& action = button.Child(4);
  const Ref<Button> press = action.GetInChildren<Button>(Search::kHiddenToo);
  const bool update = Mod_Browser->isModRequiresUpdate(*id);
  if (update && press) {
    // Without this, one press would ask about deleting the mod as well as update it, since
    // MakeButton attached DeleteMod to the same button.
    press->on_click.Forget(*this);
    press->on_click.Listen(*this, [this, id = *id] { Mod_Browser->UpdateMod(id); });
    Label(action, "Update", {0, 0, 0, 1});
    if (const Ref<Sprite> picture = action.Child(0).GetInChildren<Sprite>(Search::kHiddenToo))
      picture->color = {1, 1, 1, 1};
    action.Child(1).SetActive(false);
    if (const Ref<NotificationsExtended> notifications = world().FindFirst<NotificationsExtended>())
      notifications->NotificationPop("Mod " + (record ? record->name : mod.name) + " requires update",
                                     "warning", nullptr, nullptr, true);
  } else {
    Label(action, "Delete", {1, 1, 1, 1});
    action.Child(1).SetActive(true);
  }
  Object& view = button.Child(6);
  view.SetActive(true);
  if (const Ref<Button> open = view.GetInChildren<Button>(Search::kHiddenToo)) {
    // Looks the record up again on each press instead of keeping the one above, so the window
    // shows what the service knows by then. The id is copied, as the local is gone.
    open->on_click.Listen(*this, [this, id = *id] {
      // Without the service there is no record to show, and nothing happens.
      if (const std::optional<ZavModIo::Mod> again = Mod_Browser->GetModInfoByModIDDirectly(id))
        Mod_Browser->LoadModWindow(*again);
    });
  }
}

}  // namespace zav
