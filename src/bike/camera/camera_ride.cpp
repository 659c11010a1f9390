/*
 * Places the riding camera once per physics step and shows it blended between steps. Follow picks
 * who is in charge: an outside animation, the search for a bike, the parked views, the wait for
 * the first move, or the view in cameraint. The parked and waiting poses are set here, while
 * ShowView handles the riding views. The camera's own animator is switched off wherever this code
 * places the camera itself, and on only for the race introduction.
 */
#include "bike/camera/camera_ride.h"

#include "bike/camera/view_layers.h"
#include "bike/local_bike.h"
#include "bike/ride/ride.h"
#include "bike/rider/rider.h"
#include "multiplayer/binding/player_beh.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/post_effects.h"
#include "platform/scene/describe.h"
#include "platform/ui/sprite.h"
#include "race/display/continue_panel_race.h"

namespace zav {
namespace {

constexpr std::string_view kIntro = "RaceIntro_Camera";
constexpr float kDegreesPerPixel = 0.2f;

// Tags are shared by all bikes in the scene, so only an anchor under this bike counts. The last
// match wins, and the result is null if there is none.
Ref<Object> FindAnchor(const Object& bike, std::string_view tag) {
  Ref<Object> found;
  for (const Ref<Object>& anchor : bike.world().FindAllWithTag(tag)) {
    if (anchor->IsUnder(bike)) found = anchor;
  }
  return found;
}

}  // namespace

ZAV_COMPONENT(CameraRide) {
  ZAV_FIELDS(cameraint, TempCameraInt, RaceIntro, RaceStartCamera, CameraIsAnimated, photomode, freecam,
             Shaking, LookOffset, RotOffset, PausePosition, PauseRotation, minYOffset, maxYOffset,
             HelmetFieldOfView, SmoothCameraFromForces, wobbleIntensity, maxYawOffset, WhipOffset,
             BurnoutSpeed, bikeWheel, cameratransform, HelmetUI, Helmet_Texture_Image, HelmetTexture,
             Helmet_int, bike);
  ZAV_ACTIONS(ChangeCameraButton, photomode_bool, ResetCamera);
  type.Order(10);  // After the bike and its rider.
}

void CameraRide::OnCreate() {
  lens_ = Get<Camera>();
  lens_->far_clip = 1500;
  lens_->target = nullptr;
  DefaultCamPosRot();
}

void CameraRide::OnFirstFrame() {
  TempCameraInt = cameraint = kChase;
  if (Helmet_Texture_Image) Helmet_Texture_Image->picture = HelmetTexture[Helmet_int];
}

void CameraRide::DefaultCamPosRot() {
  LookOffset[kChase] = {0, 3.4f, -3.55f};
  RotOffset[kChase] = {0, -1.59f, 0};
  LookOffset[kHelmet] = LookOffset[kBareHelmet] = {0, 0.002f, 0.002f};
  RotOffset[kHelmet] = RotOffset[kBareHelmet] = {3, 0, 0};
  LookOffset[kSideOfHelmet] = RotOffset[kSideOfHelmet] = Vec3(0);
}

void CameraRide::OnStep() {
  // Follow has to move the camera between these two calls, because OnFrame shows it through the
  // same blend.
  blend_.BeginStep(object());
  Follow();
  blend_.EndStep(object());
}

void CameraRide::OnFrame() {
  if (dt() == 0) return;
  // Adds up over the frames until a step uses it: 50 pixels ask for 10 degrees.
  if (freecam) mouse_turn_ += Use<Input>().mouse_delta().x * kDegreesPerPixel;
  blend_.Show(object(), clock().step_blend);
}

// The order of the checks is the order of precedence. A bike found in this step is followed from
// the next one.
void CameraRide::Follow() {
  if (CameraIsAnimated) return YieldToAnimation();
  if (!bike) return FindBike();
  const Ref<Ride> ride = bike->Get<Ride>();
  if (!ride) return;
  EaseWhip(*ride);
  ShakingCamera = random().Range(-Shaking, Shaking);
  FindAnchors();
  GlideIn(*ride);
  if (!ride->Ride_Enabled) return WatchParked(*ride);

  Animate(false);
  if (animationCameraBool) {
    // An introduction that was cut short may have left it facing the rider.
    if (object().parent() == bike) TakePausePose();
    return cameratransform->SetPosition(bike->position() + StartAnimation);
  }
  ShowView(*ride);
  ShowGoggles(cameraint == kHelmet);
  // Reached only once a riding view has been shown; the waiting branch above leaves the flag as it
  // was.
  setcamback = false;
}

// Falls back to the chase view but leaves TempCameraInt alone, so the player's choice is not lost.
void CameraRide::YieldToAnimation() {
  Animate(false);
  SetLens(kChaseFieldOfView, kChaseLayers, kChaseNearClip);
  ShowGoggles(false);
  cameraint = kChase;
  if (const Ref<Ride> ride = bike ? bike->Get<Ride>() : nullptr) ride->cockpit = false;
}

void CameraRide::FindBike() {
  if (bike) return;
  bike = FindLocalBike(world());
  if (bike) {
    ResetCamera();
    LogInfo("Local bike found: {}", bike->name());
    return;
  }
  const List<Ref<Object>> bikes = world().FindAllWithTag("Bike");
  // Follow comes here every step while there is no bike, so the list below is logged only when the
  // remark is new.
  if (!Remark(bikes.empty() ? "No Bikes Found in the scene." : "No local bike found among the bikes."))
    return;
  for (const Ref<Object>& other : bikes) {
    if (!other->Get<PlayerBeh>()) LogWarning("The object tagged \"Bike\" lacks PlayerBeh: {}", other->name());
  }
}

void CameraRide::ResetCamera() {
  LogInfo("Reseting camera");
  if (!bike) return;
  Animate(false);
  cameratransform->SetPosition(bike->position() + LookOffset[kBareHelmet]);
  // Turned before it is moved: by default the new place is under 0.003 from the bike's origin, too
  // near to give a useful direction.
  object().LookAt(bike->position());
  object().SetPosition(cameratransform->position());
  // That is inside the bike, where a camera that is still waiting for the first move must not stay.
  if (animationCameraBool) TakePausePose();
}

void CameraRide::FindAnchors() {
  if (!Helmet_Head) Helmet_Head = FindAnchor(*bike, "Rider_head");
  if (!Helmet_Side) Helmet_Side = FindAnchor(*bike, "Rider_helmet_side");
}

// StartAnimation creeps towards the view's offset at rate 0.1 while the bike waits. Passing speed
// 2 raises the rate to 10 and ends the wait, and slowing down again undoes neither here. A view
// without an entry in LookOffset leaves the offset as it is.
void CameraRide::GlideIn(const Ride& ride) {
  if (ride.speed() > 2) {
    AnimationSpeed = 10;
    animationCameraBool = false;
  }
  if (LookOffset.Has(cameraint)) Ease(StartAnimation, LookOffset[cameraint], AnimationSpeed, dt());
}

// A fallen rider comes before the introduction. With the rider up and no introduction, any view
// but the chase view leaves the camera untouched.
void CameraRide::WatchParked(const Ride& ride) {
  if (ride.RiderDown()) {
    const zav::Rider& rider = *ride.Rider_Script;
    Remark("camera looking at " + rider.object().name());
    Animate(false);
    object().LookAt(rider.Rig_Root_Transform->Child(0).position());
  } else if (RaceIntro) {
    FlyIntro();
  } else if (cameraint == kChase) {
    Animate(false);
    // Where the introduction has left it on the bike, it stays.
    if (object().parent() != bike || setcamback) TakePausePose();
  }
}

// Called every step while RaceIntro is set. As a child of the bike, the camera keeps its flight
// relative to it.
void CameraRide::FlyIntro() {
  Use<Audio>().SetVolume(0);
  Animate(true);
  object().SetParent(bike);
  ShowGoggles(false);
  Animator& flight = *Get<Animator>();
  flight.Play(kIntro);
  if (flight.StateTime() <= 0.9f) return;
  // Cleared first, so that the continue panel is pressed on the player's behalf and hidden only
  // once.
  RaceIntro = false;
  if (const Ref<Object> holder = world().Find("ContinuePanel_Script")) {
    ContinuePanel_Race& panel = *holder->Get<ContinuePanel_Race>();
    panel.ContinueButton();
    panel.ContinuePanel_Object->SetActive(false);
  }
}

void CameraRide::TakePausePose() {
  // Only pitch and yaw are used below. The roll is dropped, so the horizon stays level even if the
  // bike leans.
  const Vec3 angles = (bike->rotation() * Quat::Euler(PauseRotation)).EulerAngles();
  object().SetParent(nullptr);
  // A bike that stops beside a stand or under a tree is still seen from outside it.
  object().SetPose(InSightOf(bike->position() + kUp, bike->PointToWorld(PausePosition)),
                   Quat::Euler(angles.x, angles.y, 0));
  SetLens(kChaseFieldOfView, kChaseLayers, kChaseNearClip);
  ShowGoggles(false);
  setcamback = true;
}

// Children go with their parent, so both the camera and its guide must be detached before the
// carrier is destroyed. Either may hang elsewhere, and the guide may be unset.
void CameraRide::StepOff(const Object& carrier) {
  for (const Ref<Object>& part : {Ref<Object>(object()), cameratransform}) {
    if (part && part->IsUnder(carrier)) part->SetParent(nullptr);
  }
}

void CameraRide::SetTextureHlt() {
  const bool goggles = cameraint == kHelmet;
  if (goggles && Helmet_Texture_Image) Helmet_Texture_Image->picture = HelmetTexture[0];
  if (const Ref<PostEffects> effects = Get<PostEffects>()) effects->lens_dirt = goggles ? 10 : 0;
}

void CameraRide::ChangeCameraButton() {
  LogInfo("{}", cameraint);
  if (const Ref<Ride> ride = bike ? bike->Get<Ride>() : nullptr) ride->CameraChanges();
  // Comes last because it reads cameraint, which the ride may just have changed.
  SetTextureHlt();
}

void CameraRide::photomode_bool(bool val) {
  photomode = val;
  // Leaving photo mode restores the chosen view: with TempCameraInt at 2, cameraint goes to 0 and
  // back to 2.
  cameraint = val ? kChase : TempCameraInt;
}

// An animator left running could overwrite the pose that the code sets, hence the calls with false
// before the camera is placed.
void CameraRide::Animate(bool on) {
  if (const Ref<Animator> flight = Get<Animator>()) flight->SetEnabled(on);
}

void CameraRide::ShowGoggles(bool shown) {
  if (HelmetUI) HelmetUI->SetActive(shown);
}

void CameraRide::SetLens(float field_of_view, uint32_t layers, std::optional<float> near_clip) {
  lens_->field_of_view = field_of_view;
  lens_->mask = {layers};
  // Without a near_clip the lens keeps the distance that it had.
  lens_->near_clip = near_clip.value_or(lens_->near_clip);
}

bool CameraRide::Remark(const std::string& text) {
  // The new text is stored as it is compared with the old, so only repeats in a row are dropped:
  // A, A, B, A logs three lines.
  if (std::exchange(last_remark_, text) == text) return false;
  LogInfo("{}", text);
  return true;
}

}  // namespace zav
