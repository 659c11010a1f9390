#pragma once

#include "platform/scene/component.h"

namespace zav {

class Joystick;
class RigidBody;
class Sprite;
class TouchControlls;

// The camera drone that a spectator flies in place of a bike.
class DroneController : public Component {
 public:
  std::string drone_mode = "player";  // Only then does it carry the main camera.
  Ref<Object> UI_Canvas;
  bool is_on = false;
  bool startingDrone = false;
  bool islocal = false;
  Ref<Object> cam;
  Ref<Object> Camera_Parent;
  Ref<Object> camera_look_at;
  List<Ref<Object>> Wings;
  Ref<Sprite> InitCameraCover_UI;  // Its fill covers the view until the drone starts.
  Ref<Object> TouchControls_UI;
  Ref<Joystick> Analog_L, Analog_R;
  bool TouchControlls_Bool = false;

  float accelerate_control = 0, brake_control = 0, steering_axis_control = 0, vertical_axis_control = 0;
  bool gear_1 = false, gear_2 = false;  // Climb and sink.
  float Desired_Y_Position = 0;
  float heightForce = 20, heightDamping = 4;
  float maxSpeed = 50, forwardForce = 2, forwardDamping = 0.4f;
  float steeringTorque = 9, steeringDamping = 2;
  float spinSpeed = 2000;  // Degrees a second.

  void SetDroneMode(const std::string& mode);
  void Touch_Pause();

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnStep() override;
  void OnDestroy() override;

 private:
  void AttachCamera();
  void CarryCamera();
  void ReadControls();
  Routine StartUp();
  void ChooseHeight();
  void Fly();
  void Level();

  Ref<RigidBody> rb;
  Ref<TouchControlls> Bike_Touch_Controlls_Script;
};

}  // namespace zav
