#pragma once

#include "platform/scene/component.h"

namespace zav {

// Glides the tuning garage's camera between its views.
class CameraTransformScript : public Component {
 public:
  static constexpr int kRiderView = 2;
  static constexpr int kNoView = 99;

  List<Ref<Object>> camera_transform;
  Ref<Object> camera_def;  // The view that it glides to; unset, it stays.
  Ref<Object> RiderEditCam;
  float speed = 0.8f;
  Ref<Object> StartCam;
  int pick = 0;               // The index of the present view.
  List<Ref<Object>> DefBike;  // Places for the bike.

  void OnFirstFrame() override;
  void OnFrame() override;
  void changeCameraPosition(int id);
  void keyspress(bool left);
  void ScreenButtonPress(bool left);
  void ChangeBikePosition(int id);

 private:
  void TurnView(bool left);
};

}  // namespace zav
