/*
 * Plays menu sounds through the sound source on the component's own object. Play reaches the
 * component by way of the main camera, controls can bind PlayEffect, and OnFrame adds the press
 * sound whenever the interface reports a press.
 */
#include "shell/sound/menu_sound_effects.h"

#include "platform/audio/sound_source.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/ui/ui.h"

namespace zav {

ZAV_COMPONENT(MenuSoundEffects) {
  ZAV_FIELDS(SoundEffects);
  ZAV_ACTIONS(PlayEffect);
}

void MenuSoundEffects::Play(World& world, int index) {
  const Ref<Camera> camera = Camera::Main(world);
  if (const Ref<MenuSoundEffects> sounds = camera ? camera->Get<MenuSoundEffects>() : nullptr)
    sounds->PlayEffect(index);
}

// The index is used as it comes, so SoundEffects must be filled in the order of Effect.
void MenuSoundEffects::PlayEffect(int index) { Get<SoundSource>()->PlayOnce(SoundEffects[index]); }

void MenuSoundEffects::OnFrame() {
  if (Use<Ui>().WasPressed()) PlayEffect(kPress);
}

// One click, for a control to bind.
class MenuAudioClip : public Component {
 public:
  Asset<Sound> MenuClick;

  void EffectPlay() { Get<SoundSource>()->PlayOnce(MenuClick); }
};
ZAV_COMPONENT(MenuAudioClip) {
  ZAV_FIELDS(MenuClick);
  ZAV_ACTIONS(EffectPlay);
}

}  // namespace zav
