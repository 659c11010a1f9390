/*
 * Passes part changes from the tuning menus to the part set, then brings the paint editor and the
 * sound along. Content calls it by action names, each bound to an instance of ChangeKind that
 * fixes the part kind, and these all end in Change. EasyTuning sits on the same object and uses
 * the bridge's own methods for its combined changes. The part set is looked up in OnFirstFrame, so
 * no change may be asked for before that.
 */
#include "garage/tuning/bridge_part_manager.h"

#include "garage/tuning/colorize_material.h"
#include "platform/audio/sound_source.h"
#include "platform/scene/describe.h"

namespace zav {

ZAV_COMPONENT(BridgePartManager) {
  using B = BridgePartManager;
  using enum PartKind;
  // Content refers to these strings, so renaming one cuts off the buttons that use it, while the
  // enumerators can be renamed freely.
  constexpr std::pair<const char*, void (B::*)(int)> kSetters[] = {
      {"changeFrontWheel", &B::ChangeKind<kFrontWheel>},
      {"changeRearWheel", &B::ChangeKind<kRearWheel>},
      {"changeFrontTire", &B::ChangeKind<kFrontTire>},
      {"changeRearTire", &B::ChangeKind<kRearTire>},
      {"changeHeadLight", &B::ChangeKind<kHeadLight>},
      {"changeLight", &B::ChangeKind<kLight>},
      {"changeShellFront", &B::ChangeKind<kFrontShell>},
      {"changeSela", &B::ChangeKind<kSeat>},
      {"changeXeroulaki", &B::ChangeKind<kSeatHandle>},
      {"changeBoukala", &B::ChangeKind<kFrontSuspension>},
      {"changeExhaust", &B::ChangeKind<kExhaust>},
      {"changeFbrake", &B::ChangeKind<kFrontBrake>},
      {"changeAnartisi", &B::ChangeKind<kRearSuspension>},
      {"changeMirrors", &B::ChangeKind<kMirrors>},
      {"changeFanaria", &B::ChangeKind<kLamps>},
      {"changePatakia", &B::ChangeKind<kRearPegs>},
      {"changePodia", &B::ChangeKind<kFootRests>},
      {"changeBrakeHandle", &B::ChangeKind<kBrakeHandle>},
      {"changeCogWheelCap", &B::ChangeKind<kCogWheelCap>},
      {"changePsalidi", &B::ChangeKind<kSwingarm>},
      {"changeSpeedo", &B::ChangeKind<kSpeedo>},
      {"changeGraphic", &B::ChangeKind<kGraphic>}};
  for (const auto& [name, setter] : kSetters) type.Action(name, setter);
  ZAV_FIELDS(ChangePartAudio);
  ZAV_ACTIONS(ChangeBodyColor);
}

void BridgePartManager::OnFirstFrame() {
  PartManager = world().FindWithTag("Parts_Manager")->Get<Bike_Parts>();
}

void BridgePartManager::Change(PartKind kind, int value) {
  PartManager->Change(kind, value);
  // TakeOffer copies what the ColorMats holds at that moment, so it has to follow the change. A
  // kind that cannot be coloured leaves the editor on the materials it had.
  if (Bike_Parts::Colourable(kind)) Get<ColorizeMaterial>()->TakeOffer();
  Get<SoundSource>()->PlayOnce(ChangePartAudio);
}

void BridgePartManager::ChangeBodyColor(int value) {
  PartManager->ChangeBodyColor(value);
  // After a preset too, the editor goes on from the body's new colour.
  PartManager->ChangeBodyColor(0);
  Get<ColorizeMaterial>()->TakeOffer();
  Get<SoundSource>()->PlayOnce(ChangePartAudio);
}

// Changes that take more than one part, beside the bridge.
class EasyTuning : public Component {
 public:
  void ChangeTires(int select) {
    Bridge().Change(PartKind::kRearTire, select);
    Bridge().Change(PartKind::kFrontTire, select);
  }
  void ChangeExhaust(int select) { Bridge().Change(PartKind::kExhaust, select); }
  void ChangeVisuals(int select) {
    Bridge().ChangeBodyColor(0);
    Bridge().Change(PartKind::kGraphic, select);
  }

 private:
  BridgePartManager& Bridge() const { return *Get<BridgePartManager>(); }
};
ZAV_COMPONENT(EasyTuning) { ZAV_ACTIONS(ChangeTires, ChangeExhaust, ChangeVisuals); }

}  // namespace zav
