// Small things that react to the bike passing by.
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "race/player_bike.h"

namespace zav {

// Shows its first child while the bike is in its trigger.
class ShowAreaOnTrigger : public Component {
 public:
  void OnCreate() override { object().Child(0).SetActive(false); }
  void OnTriggerEnter(Collider& other) override { Show(other, true); }
  void OnTriggerExit(Collider& other) override { Show(other, false); }

 private:
  void Show(const Collider& other, bool shown) {
    if (IsPlayerFrame(other)) object().Child(0).SetActive(shown);
  }
};

// Cuts to another camera while the bike is in its trigger.
class TestTrack_TriggerCamera : public Component {
 public:
  Ref<Camera> OriginalCam, Camera1;

  void OnTriggerEnter(Collider& other) override { Cut(other, true); }
  void OnTriggerExit(Collider& other) override { Cut(other, false); }

 private:
  void Cut(const Collider& other, bool away) {
    if (!IsPlayerFrame(other)) return;
    OriginalCam->SetEnabled(!away);
    Camera1->SetEnabled(away);
  }
};

// Keeps level with the bike along the world's z.
class TestTrack_CameraPhy : public Component {
 public:
  Ref<Object> Bike;

  void OnFrame() override {
    const Vec3 own = object().position();
    if (FindPlayerBike(world(), Bike)) object().SetPosition({own.x, own.y, Bike->position().z});
  }
};

ZAV_COMPONENT(ShowAreaOnTrigger) {}
ZAV_COMPONENT(TestTrack_TriggerCamera) { ZAV_FIELDS(OriginalCam, Camera1); }
ZAV_COMPONENT(TestTrack_CameraPhy) { ZAV_FIELDS(Bike); }

}  // namespace zav
