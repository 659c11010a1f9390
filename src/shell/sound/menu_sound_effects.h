#pragma once

#include "platform/assets/asset.h"
#include "platform/scene/component.h"

namespace zav {

class Sound;

// A menu scene's sounds, beside the main camera's source. In content: <MenuSoundEffects
// style="menu_sounds"/>.
class MenuSoundEffects : public Component {
 public:
  enum Effect { kConfirm, kPress, kPaintBought, kPartBought, kGearBought };

  List<Asset<Sound>> SoundEffects;

  // On the main camera, if it has this component.
  static void Play(World& world, int index);
  void PlayEffect(int index);

  void OnFrame() override;
};

}  // namespace zav
