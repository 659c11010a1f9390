#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"

namespace zav {

// A "new" badge that stays on a menu entry until the entry has been opened once.
class RewardNotification : public Component {
 public:
  std::string notification_id;  // The preference that marks it as seen.
  Ref<Object> Notification_Item;

  void readnotification() { Notification_Item->SetActive(!Use<Preferences>().Has(notification_id)); }

  void DisableNotification() {
    Use<Preferences>().SetInt(notification_id, 1);
    Use<Preferences>().Save();
    readnotification();
  }

  void OnFirstFrame() override { readnotification(); }
};
ZAV_COMPONENT(RewardNotification) {
  ZAV_FIELDS(notification_id, Notification_Item);
  ZAV_ACTIONS(readnotification, DisableNotification);
}

}  // namespace zav
