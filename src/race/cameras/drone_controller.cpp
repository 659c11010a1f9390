/*
 * Flies a drone from touch or pad input and carries the ride camera behind it. OnFrame reads the
 * controls into fields; OnStep turns them into a target height and into accelerations on the rigid
 * body. The first forward input starts a routine that uncovers the view, waits and sets is_on, and
 * until then no force is applied.
 */
#include "race/cameras/drone_controller.h"

#include "bike/camera/camera_ride.h"
#include "bike/camera/keep_in_sight.h"
#include "bike/controls/touch_controlls.h"
#include "bike/controls/touch_mode.h"
#include "platform/net/room_client.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/describe.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widgets/joystick.h"
#include "race/main_camera.h"
#include "race/menu/in_game_main_menu.h"

namespace zav {

ZAV_COMPONENT(DroneController) {
  ZAV_FIELDS(drone_mode, UI_Canvas, is_on, startingDrone, Camera_Parent, camera_look_at, Wings,
             InitCameraCover_UI, TouchControls_UI, Analog_L, Analog_R, Desired_Y_Position, heightForce,
             heightDamping, maxSpeed, forwardForce, forwardDamping, steeringTorque, steeringDamping,
             spinSpeed);
  ZAV_ACTIONS(SetDroneMode, Touch_Pause);
}

void DroneController::OnFirstFrame() {
  islocal = Use<RoomClient>().Owns(object());
  // On a copy that another client owns, this return leaves rb empty, which also keeps OnStep from
  // pushing it.
  if (!islocal) return UI_Canvas->SetActive(false);
  if (const Ref<Object> canvas = world().FindWithTag("Canvas"))
    Bike_Touch_Controlls_Script = canvas->Get<TouchControlls>();
  rb = Get<RigidBody>();
  if (!rb) LogWarning("The drone has no rigid body.");
  AttachCamera();
}

void DroneController::OnDestroy() {
  if (cam) cam->Get<CameraRide>()->SetEnabled(true);
}

void DroneController::SetDroneMode(const std::string& mode) {
  drone_mode = mode;
  AttachCamera();
}

void DroneController::AttachCamera() {
  // cam is assigned inside the condition, so a mode other than "player" leaves it as it was:
  // empty, or still carried.
  if (drone_mode != "player" || !(cam = FindRideCamera(world()))) return;
  cam->SetParent(nullptr);
  cam->Get<CameraRide>()->SetEnabled(false);
  CarryCamera();
}

void DroneController::CarryCamera() {
  if (!cam) return;
  // Behind the drone, short of what it flies past: props, and the crowns of trees that it flies through.
  cam->SetPose(KeepInSight(Use<Physics>(), object().position(), Camera_Parent->position(), rb.get()),
               Camera_Parent->rotation());
  // Replaces the rotation just set, so it has to come after SetPose.
  if (camera_look_at) cam->LookAt(camera_look_at->position());
}

void DroneController::Touch_Pause() { InGame_MainMenu::Find(world())->Buttons(InGame_MainMenu::kPause); }

void DroneController::OnFrame() {
  if (!islocal) return;
  ReadControls();
  // startingDrone covers the seconds before is_on is set; without it, each frame of held throttle
  // would start another routine.
  if (!is_on && !startingDrone && accelerate_control > 0) Start(StartUp());
  CarryCamera();  // In the frame, where the drone's pose is the one that is drawn.
}

void DroneController::ReadControls() {
  const Input& input = Use<Input>();
  if (Bike_Touch_Controlls_Script) Bike_Touch_Controlls_Script->EnableTouchUI = false;
  TouchControlls_Bool = NextTouchMode(input, TouchControlls_Bool);
  TouchControls_UI->SetActive(TouchControlls_Bool);
  if (TouchControlls_Bool) {
    steering_axis_control = Analog_L->value().x;
    accelerate_control = Analog_L->value().y;
    vertical_axis_control = Analog_R->value().y;
    return;
  }
  accelerate_control = input.Axis("Acceleration_Player0");
  brake_control = input.Axis("Braking_Player0");
  steering_axis_control = input.Axis("Steering_Player0");
  vertical_axis_control = input.Axis("Vertical_Player0");
  gear_1 = input.Pressed(PadButton::kB);
  gear_2 = input.Pressed(PadButton::kX);
}

Routine DroneController::StartUp() {
  constexpr float kSpinUpSeconds = 3, kFirstHeight = 4;
  startingDrone = true;
  while (InitCameraCover_UI->amount > 0) {
    // At 2 a second, a full cover of 1 is gone in half a second. MoveTowards stops at exactly 0,
    // which ends the loop.
    InitCameraCover_UI->amount = MoveTowards(InitCameraCover_UI->amount, 0, 2 * dt());
    co_await NextFrame{};
  }
  co_await Seconds{kSpinUpSeconds};
  // Measured after the wait, this overwrites whatever ChooseHeight has added up on the ground:
  // from a height of 12 the first target is 16.
  Desired_Y_Position = object().position().y + kFirstHeight;
  is_on = true;
  startingDrone = false;
}

void DroneController::OnStep() {
  for (const Ref<Object>& wing : Wings) wing->Rotate({0, spinSpeed * dt(), 0});
  ChooseHeight();
  if (!is_on || !rb) return;
  Fly();
  Level();
}

void DroneController::ChooseHeight() {
  // Added once per physics step and not scaled by dt(), so the climb rate depends on the step
  // rate. An axis of 1 moves the target by 0.25 and a gear by 0.4; both gears together cancel out.
  Desired_Y_Position += vertical_axis_control * 0.25f + (gear_1 - gear_2) * 0.4f;
  // The target does not run away below ground that holds the drone up.
  const float height = object().position().y;
  // Above zero height, this acts once the target is more than 10 below the drone. At height 20 a
  // target of 8 is eased up, since 20 > 18, while a target of 12 stays, since 20 < 22.
  if (std::abs(height) > std::abs(Desired_Y_Position + 10)) Ease(Desired_Y_Position, height, 1, dt());
}

void DroneController::Fly() {
  const Vec3 velocity = rb->velocity(), forward = object().forward(), right = object().right();
  const float ahead = Dot(velocity, forward), phase = 0.5f * static_cast<float>(clock().time);
  // A damped spring: 2 below the target and at rest, the default heightForce gives 2 * 20 = 40
  // upwards.
  const float lift = (Desired_Y_Position - object().position().y) * heightForce - velocity.y * heightDamping;
  // With the defaults, full throttle gives 2 * 50 = 100 at rest and balances where 2 * (50 - v) =
  // 0.4 * v, at about 41.7. The damping thus keeps the drone short of maxSpeed.
  const float drive =
      forwardForce * ((accelerate_control - brake_control) * maxSpeed - ahead) - forwardDamping * ahead;
  // Depends on the clock alone, so the drone is nudged sideways even with the controls released.
  const Vec3 drift(Noise(phase, 0), 0, Noise(0, phase));
  rb->AddForce(kUp * lift + forward * drive - right * (forwardDamping * Dot(velocity, right)) + drift,
               Push::kAcceleration);
  rb->AddTorque(kUp * (steering_axis_control * steeringTorque - rb->angular_velocity().y * steeringDamping),
                Push::kAcceleration);
}

// The further it tilts, the harder it rights itself.
void DroneController::Level() {
  // 0 when upright, 2.5 at a tilt of 90 degrees and 5 when upside down.
  const float strength = 5 * Angle(object().up(), kUp) / 180;
  rb->MoveRotation(
      RotateTowards(object().rotation(), Quat::Euler(0, object().euler().y, 0), strength * 100 * dt()));
  // Damps pitch and roll but leaves yaw to the steering torque in Fly. The clamp keeps a long step
  // from reversing the spin.
  const float kept = 1 - Clamp01(strength * dt());
  rb->SetAngularVelocity(rb->angular_velocity() * Vec3(kept, 1, kept));
}

}  // namespace zav
