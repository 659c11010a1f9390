#pragma once

#include "bike/camera/step_blend.h"
#include "platform/scene/component.h"

namespace zav {

class Camera;
class Picture;
class Ride;
class Sprite;

// On the main camera of a riding scene: follows the player's bike.
class CameraRide : public Component {
 public:
  enum View { kChase, kHelmet, kBareHelmet, kSideOfHelmet, kHead, kWheel };

  int cameraint = kChase;      // The view in use.
  int TempCameraInt = kChase;  // The view that the player chose; pauses, falls and replays go back to it.
  bool RaceIntro = false;      // While the bike is parked, the camera flies its introduction.
  bool RaceStartCamera = false;
  bool CameraIsAnimated = false;  // Something else moves it.
  bool photomode = false;
  bool freecam = false;                 // The mouse swings the chase view.
  bool justSwitchedToCrashCam = false;  // Jump to the fallen rider, without easing.
  float Shaking = 0;

  // By view, and one more. The first four of each are set at the start.
  List<Vec3> LookOffset;
  List<Vec3> RotOffset;
  Vec3 PausePosition;  // From the parked bike.
  Vec3 PauseRotation;
  float minYOffset = 3.36f;  // The chase view's height above the rider's rig.
  float maxYOffset = 3.69f;
  float HelmetFieldOfView = 95;
  float SmoothCameraFromForces = 0;  // Degrees by which the helmet views look down.
  float wobbleIntensity = 0.05f;
  float maxYawOffset = 33;  // Degrees that the helmet views may look away from the bike's heading.
  Vec3 WhipOffset{-0.015f, 0.0025f, 0.001f};
  float BurnoutSpeed = 0;  // Rate at which the wheel view follows.
  Ref<Object> bikeWheel;   // What it looks at; unset for the bike's front wheel.

  Ref<Object> cameratransform;  // The guide, which the chase and wheel views move first.
  Ref<Object> HelmetUI;         // The goggles' frame.
  Ref<Sprite> Helmet_Texture_Image;
  List<Asset<Picture>> HelmetTexture;
  int Helmet_int = 0;

  Ref<Object> bike;
  Ref<Object> Helmet_Head;
  Ref<Object> Helmet_Side;
  bool animationCameraBool = true;  // The bike has yet to move, and the camera waits where it is.
  bool setcamback = false;          // The pause view has placed it.

  void FindBike();
  // Jumps to the bike, after that was moved.
  void ResetCamera();
  void DefaultCamPosRot();
  // Shows what goes with the view in use.
  void SetTextureHlt();
  void ChangeCameraButton();
  void photomode_bool(bool val);
  bool InHelmetView() const { return cameraint == kHelmet || cameraint == kBareHelmet; }
  // Leaves an object that is about to go, if it hangs from it.
  void StepOff(const Object& carrier);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnStep() override;
  void OnFrame() override;

 private:
  // camera_ride.cpp
  void Follow();
  void YieldToAnimation();
  void FindAnchors();
  void GlideIn(const Ride& ride);
  void WatchParked(const Ride& ride);
  void FlyIntro();
  void TakePausePose();
  void Animate(bool on);
  void ShowGoggles(bool shown);
  // Logs a line unless it was the last one; gives whether it did.
  bool Remark(const std::string& text);
  void SetLens(float field_of_view, uint32_t layers, std::optional<float> near_clip = {});

  // camera_views.cpp
  void ShowView(const Ride& ride);
  // Where the camera can stand to watch `subject` from about `place`, with nothing solid between them.
  Vec3 InSightOf(Vec3 subject, Vec3 place);
  void WatchStart();
  void Chase(const Ride& ride);
  void TrailBike(const Ride& ride);
  void TrailFallenRider(Object& pelvis);
  void EaseWhip(const Ride& ride);
  void LookFromHelmet(const Ride& ride);
  Vec3 HeadBob(const Ride& ride);
  float HelmetYaw(const Ride& ride);
  void LookFromSide();
  void LookFromHead();
  void WatchWheel(const Ride& ride);

  Ref<Camera> lens_;
  StepBlend blend_;
  Vec3 StartAnimation{-45, 7, 50};  // The guide's offset while the camera waits.
  float AnimationSpeed = 0.1f;
  float ShakingCamera = 0;  // This step's share of `Shaking`.
  Vec3 Camera_Whip_Cockpit;
  float FrontSpringToCamera = 0;
  float steerAmount = 0;  // Degrees that the helmet views look into a turn.
  float mouse_turn_ = 0;  // Degrees that the mouse has asked for since the last step.
  Vec3 smoothedLookDir = kForward;
  std::string last_remark_;
};

}  // namespace zav
