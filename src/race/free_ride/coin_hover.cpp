#include "garage/tuning/game_store_manager.h"
#include "platform/audio/sound.h"
#include "platform/audio/sound_source.h"
#include "platform/scene/describe.h"
#include "race/player_bike.h"

namespace zav {

// A coin for the tuning wallet. The source that plays its sound is above it, so that the sound outlasts it.
class CoinHover : public Component {
 public:
  bool Triggered = false;
  Asset<Sound> AudioClip;

  void OnFrame() override {
    object().Rotate({0, 70 * dt(), 0});
    if (!Triggered) return;
    object().SetLocalScale(Lerp(object().local_scale(), Vec3(), 10 * dt()));
    if (object().local_scale().x < 0.1f) object().Destroy();
  }

  void OnTriggerEnter(Collider& other) override {
    constexpr float kWorth = 50;
    if (!IsPlayerFrame(other) || std::exchange(Triggered, true)) return;
    object().GetInParents<SoundSource>()->PlayOnce(AudioClip);
    GameStoreManager::Earn(world(), kWorth);
  }
};

ZAV_COMPONENT(CoinHover) { ZAV_FIELDS(Triggered, AudioClip); }

}  // namespace zav
