#pragma once

#include "bike/rider/rider_state.h"

namespace zav {

class Animator;
class CameraRide;
class Material;
class Ride;
class RigidBody;
class Template;
class Wheel;
enum class ShadowMode;

// The body on a bike: its pose, helmet, tricks and falls. In the garage it may stand without a bike.
class Rider : public Component,
              public StreamedPose,
              public RiderPose,
              public RiderCockpit,
              public RiderStunts {
 public:
  Ref<Object> Bike;
  bool AI = false;    // A computer rider, who never falls; also set during a replay.
  bool Local = true;  // He belongs to this device.
  bool Garage = false;
  Vec3 GaragePos;
  Vec3 GarageRot;
  float garagePose = 0;  // Kept for the garage; it changes nothing.

  Ref<Object> Rig_Root_Transform;  // Its first child is the pelvis, which the crash camera follows.
  Ref<RigidBody> RiderBase_Body;   // Takes the push of a fall.
  Ref<Object> Helmet;              // The anchor.
  List<Asset<Template>> HelmetMesh;
  Asset<Material> RiderClothes;  // Gets as dirty as the tyres.
  List<Asset<Material>> HideWithAlphaClipingMaterials;

  // Found as he starts.
  Ref<Object> PivotTransform;  // Where he sits.
  Ref<Animator> thisStateMachine;
  Ref<Ride> BikeRideScript;
  Ref<RigidBody> BikeBody;
  Ref<CameraRide> Cam;
  Ref<Object> TouchControllScript;

  // Replaces the helmet; for the garage, all that hangs from the anchor.
  void SelectHelmet(int helmet, bool isgarage);
  // The helmet that the last SelectHelmet chose, or -1 before it.
  int WornHelmet() const { return worn_helmet_; }
  // Takes the pose tricks_Anim[trick_id].
  void GarageAnimationsTrigger(bool instant);
  void SetPlayerVisibilityForCockPit(bool isvisible);
  static void SetChildrenLayer(const Object& parent, int layer);
  static void SetChildShadowCastingMode(const Object& parent, ShadowMode mode);
  // Keeps it within the list of tricks.
  void trickvalue(int value);
  // Starts the chosen trick, if the bike is in the air.
  void DoTrick();
  // For every frame of a computer rider's jump.
  void DoAITrick(int random = 0);
  // Throws him off, or puts him back; neither happens in a replay or an intro, or on a parked bike.
  void Ragdoll(bool rben);
  // The fall's timer, and the return when it is up.
  void ResetFalling();
  // Ends the fall now.
  void Remount();
  // The lean that the bike forces on him.
  float normalizedNonControlableLeaning() const;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnStep() override;
  void OnFrame() override;

 private:
  struct Limb {
    Ref<RigidBody> body;
    Vec3 rest_position;
    Quat rest_rotation;
    bool senses = false;  // An upper arm, which feels side hits while he rides.
  };

  // rider.cpp
  void FollowStream();
  void SetShadows(ShadowMode mode);

  // rider_pose.cpp
  void StepOwnPose();
  void FeelForces();
  void EaseLeans();
  void ChooseLeaningType();
  void EaseStanding();
  void PoseInGarage();
  void WorkLevers();
  void TurnHead();
  void Idle();
  void AbsorbBumps();
  void SendPose();

  // rider_steering.cpp
  void Steer();
  void ChooseStanceOnGround();
  void ChooseStanceInAir();
  void LeadIntoTurn();

  // rider_cockpit.cpp
  void ShowBodyOrArms();
  Routine SettleArms();
  void WorkCockpitLevers();
  void WorkClutchLever();
  void WorkBrakeLever();
  void LetGoOfLever(float& weight, bool& fingers_on, float rate_to_rest);

  // rider_stunts.cpp
  void ReadTrickKeys();
  bool MayTrick() const;
  void PlayTrick(int index, bool from_start);
  void FeelContacts();
  void TestJolts();
  void TestLanding();

  // rider_ragdoll.cpp
  bool MayFallOrReturn() const;
  void Fall();
  void Return();
  void SetLimp(bool limp);
  void ShowCrash(Object& camera);

  std::vector<Limb> limbs_;
  std::optional<ShadowMode> shadows_;  // As last set.
  Ref<Object> worn_;                   // The helmet.
  int worn_helmet_ = -1;
  bool had_bike_ = false;
  Task settling_arms_;
};

}  // namespace zav
