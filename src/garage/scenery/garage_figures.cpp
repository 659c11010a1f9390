#include "garage/choices.h"
#include "platform/animation/animator.h"
#include "platform/render/material.h"
#include "platform/scene/describe.h"

namespace zav {

// Carries the main garage's camera, which is its first child, in from the door, and sets the rider at his
// ease.
class MotocrossIntroScript : public Component {
 public:
  static constexpr int kPoseLayer = 5, kLastRidingLayer = 8;

  Ref<Animator> RiderModer;
  List<Vec3> Cameraspos;
  Vec3 CameraPosition;

  void OnFirstFrame() override {
    Rider();
    ChangeCameraPos(0);
  }
  void OnFrame() override { object().SetPosition(Lerp(object().position(), CameraPosition, dt())); }

  void Rider() {
    RiderModer->Play("Idle_Chilling", kPoseLayer);
    for (int layer = 0; layer <= kLastRidingLayer; ++layer) RiderModer->SetWeight(layer, layer == kPoseLayer);
  }
  void ChangeCameraPos(int pos) { CameraPosition = Cameraspos[ValidChoice(Cameraspos, pos)]; }
};
ZAV_COMPONENT(MotocrossIntroScript) {
  ZAV_FIELDS(RiderModer, Cameraspos, CameraPosition);
  ZAV_ACTIONS(ChangeCameraPos, Rider);
}

// Scrubs the state "def" by a number that another animation moves.
class RiderIntroAnim : public Component {
 public:
  float animationPart = 0;

  void OnFrame() override { Get<Animator>()->PlayAt("def", 0, 0.5f - animationPart); }
};
ZAV_COMPONENT(RiderIntroAnim) { ZAV_FIELDS(animationPart); }

// Makes the inside of the pumpkin helmet glow and fade.
class PumpkinHelmet : public Component {
 public:
  Asset<Material> Pumpkin_InnerMaterial;
  float breathSpeed = 0.5f;
  float currentBreath = 0;

  void OnFrame() override {
    const float glow = currentBreath = PingPong(static_cast<float>(clock().time) * breathSpeed, 1);
    Pumpkin_InnerMaterial->SetColor({glow, 2 * glow, 2 * glow, 1});
    Pumpkin_InnerMaterial->SetColor("_EmissionColor", {glow, 0, 0, 1});
  }
};
ZAV_COMPONENT(PumpkinHelmet) { ZAV_FIELDS(Pumpkin_InnerMaterial, breathSpeed, currentBreath); }

}  // namespace zav
