#pragma once

#include "bike/ride/physics_forces.h"
#include "bike/ride/ride_state.h"

namespace zav {

class Animator;
class BikeData;
class BikeInAirCheck;
class CameraRide;
class Input;
class PlayerBeh;
class Rider;
class RigidBody;
class TireWhear_test;
class TouchControlls;

// The controller on the root of every bike, whoever rides it: the player, a computer rider, a peer or a
// replay.
class Ride : public Component,
             public RideControls,
             public RideDrive,
             public RideBrakes,
             public RideSteering,
             public RideAttitude,
             public RideSuspension,
             public RideSounds,
             public ForceRecord {
 public:
  // Of the bike whose step ran last.
  static inline float Engine_Rpm_static = 0;

  Asset<BikeData> Bike_Data;
  std::string ModelName;
  std::string ModelName2;     // "SnowMobile" and "E" have their own gearbox and steering.
  bool AI = false;            // Somebody other than the local player rides it.
  bool Ride_Enabled = false;  // Otherwise it is parked.
  bool cockpit = false;       // The camera is in a helmet view.
  float kmh = 0;              // From the front wheel; negative backwards.
  Ref<Object> RespawnAt;      // The last respawn marker that it passed.

  Ref<Animator> Rider;
  Ref<Object> OnAirCol;
  Ref<Object> BackWheel;
  Ref<Object> FrontWheel;

  // Found from the four above, and from the scene.
  Ref<RigidBody> Body_Bike;
  Ref<Wheel> Front_wheelPhys;
  Ref<Wheel> Back_wheelPhys;
  Ref<zav::Rider> Rider_Script;
  Ref<BikeInAirCheck> Aprox_AirCheck;
  Ref<TireWhear_test> TirePhysics_Script;
  Ref<Object> cam;  // These four only on the player's bike.
  Ref<CameraRide> CameraRide_Script;
  Ref<Object> TouchControllScript;
  Ref<TouchControlls> Touch_Controlls_Script;

  // Sets it up, once it is known who rides it. The player's bike starts parked.
  void init_bike();
  // Stops it where it is, in neutral. The caller moves it.
  void Reset();
  // Takes all motion out of it, and the memory of that motion.
  void Halt();
  // Starts one shift.
  void GearChange(bool up);
  void CameraChanges();
  void CameraChangeTo(int mode);
  // Muffles the bike's own sounds, as heard inside the helmet.
  void ChangeAudioClips(bool muffled);

  // The pitch in degrees; nose up is negative.
  float normalizedX() const;
  // The roll in degrees; leaning left is positive.
  float roll() const;
  // In u/s.
  float speed() const;
  bool IsSnowMobile() const { return ModelName2 == "SnowMobile"; }
  bool IsElectric() const { return ModelName2 == "E"; }
  bool FrontWheelTouchGround() const;
  bool RearWheelTouchGround() const;
  bool AnyWheelTouchesGround() const { return FrontWheelTouchGround() || RearWheelTouchGround(); }
  // The tag of what a wheel stands on; empty in the air.
  std::string FrontWheelTouchObject() const;
  std::string RearWheelTouchObject() const;
  // By the sensor, which is slower to say so than the wheels are.
  bool Airborne() const;
  bool OnDirt() const;
  bool RiderDown() const;
  float RearSlip() const;
  float FrontSlip() const;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnStep() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnDestroy() override;

 private:
  // ride.cpp
  bool Simulated() const;
  // The keys and buttons then belong to a menu.
  bool Paused() const { return clock().scale == 0; }
  // Some values differ between the two lengths of a physics step.
  float ByStep(float at_fine_step, float at_coarse_step) const;
  bool OnIntervalFrame() const;
  void FindCameraAndCanvas();
  void StepRemoteCopy();
  void ServePlayer();
  void TakeInput();
  void LieFallen();
  void StayParked();

  // ride_engine.cpp
  bool DriveLineOpen() const;
  void StepEngine();
  void RunStarter();
  void WarmUp();
  void RevFreely();
  void FollowRearWheel();
  void ApplyMotorTorque();
  void PrepareNextTorque();

  // ride_gearbox.cpp
  void RunGearbox();
  void WorkClutch();
  void ShiftAutomatically();
  Routine Shift(bool up);

  // ride_steering.cpp
  void StepSteering();
  void EaseSteering();
  void ShakeBars();
  float DirectionAngle() const;
  void TurnFrontWheel();
  void TurnBars(float degrees);
  void EaseSideLean();

  // ride_assists.cpp
  void LiftInAir();
  void PushOffRamp();
  void DampLanding();
  void KeepNoseDown();
  void JudgeWheelie();
  void ShiftWeight();
  void SoftenLanding();
  void StabilizeInAir();

  // ride_attitude.cpp
  void ProbeGround();
  void FollowGroundAngles();
  void StepAttitude();
  void AimOnGround();
  void AimInAir();
  void AimUnderThrottle();
  void Whip();
  float WhipTwist() const;
  void TurnTarget(float degrees, Vec3 axis);
  void TurnBody();

  // ride_brakes.cpp
  void RunRiderAids();
  void WearTyres();
  void HeatTyres(float wear);
  void ApplyBrakes();
  void PushEachFrame(Vec3 local_force);
  void DampSlide();

  // ride_suspension.cpp
  void PlaceRearWheel(bool spin);
  void PlaceFrontWheel();
  void PlaceFork();

  // ride_input.cpp
  float Axis(const char* name) const;
  void ReadPlayer();
  void ReadKeysAndPad();
  void ReadTouch();
  void ReadComputerRider();
  void ReadButtons();
  void ReadReleases();
  void EaseThrottle(float target);
  void SqueezeFrontBrake(float lever, bool stabilize);
  void AskAirStabilizer(bool nose_up);
  float SteeringFor(float input, bool steady) const;
  void AimCamera();

  // ride_engine_sound.cpp
  void SoundFourStroke();
  void SoundTwoStroke();
  void SoundComputerBike();
  void SoundRemoteCopy();
  void StartEngineLayers();
  void SilenceEngine();
  void FinishStarterClip();
  float ChooseFourStrokeNote();
  void ChooseTwoStrokeNote();
  void MixEngineLayers(bool two_stroke);
  void SetPitches(float pitch);
  void EaseDistortion();
  float Load(float rpm) const;
  bool InPowerBand() const;

  // ride_effects.cpp
  void SoundSurroundings();
  void SoundChain();
  void PopExhaust();
  void SoundTyreOnDirt();
  void SoundTyreOnTarmac();
  void ShowLights();
  void ShakeCamera();

  Ref<PlayerBeh> binding_;
  std::optional<float>
      bar_mount_;  // Two models have their bars in a frame of their own, turned by this much.
};

}  // namespace zav
