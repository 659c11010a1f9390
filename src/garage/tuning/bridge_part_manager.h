#pragma once

#include "garage/parts/bike_parts.h"
#include "platform/audio/sound.h"

namespace zav {

// Through this, on the tuning garage's camera, every part button reaches the bike and the paint editor.
class BridgePartManager : public Component {
 public:
  Ref<Bike_Parts> PartManager;
  Asset<Sound> ChangePartAudio;

  void OnFirstFrame() override;
  void Change(PartKind kind, int value);
  // What content calls "changeFrontTire" and so on.
  template <PartKind kKind>
  void ChangeKind(int value) {
    Change(kKind, value);
  }
  void ChangeBodyColor(int value);
};

}  // namespace zav
