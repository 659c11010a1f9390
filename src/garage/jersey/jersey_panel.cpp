#include "garage/jersey/load_jersey.h"
#include "platform/assets/text.h"
#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"
#include "platform/ui/widgets/text_field.h"

namespace zav {

// The garage's panel for the jersey name and number; no debugging tool, despite the name.
class DebugJersyInfo : public Component {
 public:
  Ref<TextField> NameField, NumberField;
  Ref<LoadJersey> JerseyScript;

  void OnActivate() override {
    NameField->SetText(ToUpper(Use<Preferences>().GetText("JerseyName", "PLAYER")));
    NumberField->SetText(ToUpper(Use<Preferences>().GetText("JerseyNumber", "0")));
  }
  void UpdateName() { JerseyScript->SetName(NameField->text); }
  void UpdateNumber() { JerseyScript->SetNo(NumberField->text); }
  void Save() { JerseyScript->Save(); }
};

ZAV_COMPONENT(DebugJersyInfo) {
  ZAV_FIELDS(NameField, NumberField, JerseyScript);
  ZAV_ACTIONS(UpdateName, UpdateNumber, Save);
}

}  // namespace zav
