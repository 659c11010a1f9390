// Moving and adjusting the photo camera.
#include "race/photo/photomode.h"

#include "bike/camera/camera_ride.h"
#include "bike/camera/keep_in_sight.h"
#include "platform/audio/sound.h"
#include "platform/audio/sound_source.h"
#include "platform/device/device.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/post_effects.h"
#include "platform/scene/describe.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/scroll_view.h"
#include "race/cameras/pointer_motion.h"
#include "race/player_bike.h"

namespace zav {

ZAV_COMPONENT(photomode) {
  ZAV_FIELDS(Replay_Camera, Canv, WaterMark, MainControls_UI, Exit_Button, Exit_To_Replay_Button,
             FilterScroller, Filters, Focal_Degree_Label, Focus_Distance_Label, Res_Label, Exposure_Label,
             Contrast_Label, Temperature_Label, Tint_Label, Saturation_Label, AudioSrc, Shutter, Replay_Mode,
             PictureId, filter, mousemode, Custom_Focal_Length, FocusDistance, RotationSpeed, Vertical, shot,
             C_Exposure, C_Contrast, C_Temperature, C_Tint, C_Saturation);
  ZAV_ACTIONS(ToggleReplayMode, ExitPhotomode, ScreenShot, PlayAudio, GetFilterScroll, SelectFilter,
              CustomPosition_MoveX_Up, CustomPosition_MoveX_Down, CustomPosition_MoveY_Up,
              CustomPosition_MoveY_Down, ChangeMouseMode, SetDragging, CameraRotation, BikeRotation,
              BikePosition, C_Exposure_Set, C_Contrast_Set, C_Temperature_Set, C_Tint_Set, C_Saturation_Set,
              FocusAdjust, FocalLen);
}

void photomode::OnActivate() {
  if (!MainCamera) MainCamera = world().FindWithTag("MainCamera");
  // From a replay the ride's camera is already off, and no look-up by tag sees it.
  if (!MainCamera) MainCamera = world().FindFirst<CameraRide>(Search::kHiddenToo)->object();
  OG_Camera = MainCamera;
  MainCamera->SetActive(false);
  if (!FindPlayerBike(world(), Bike)) Bike = world().FindWithTag("Bike");  // A replayed one is not local.

  // The photo starts from the view the player had just now: the replay's camera if there is one,
  // else the ride's.
  const Object& view = Replay_Mode && Replay_Camera ? *Replay_Camera : *OG_Camera;
  // The glide target is set along with the pose; otherwise Fly would pull the camera off toward
  // the target left from the last visit.
  object().SetPose(CustomCameraPosition = view.position(), view.rotation());
  Exit_To_Replay_Button->SetActive(Replay_Mode);
  Exit_Button->SetActive(!Replay_Mode);
  WaterMark->SetActive(false);
  ShowValues();
}

void photomode::OnDeactivate() {
  // RunShutter no longer runs once this is off, so a shot cut short must be ended here, or the
  // canvas would stay hidden and the resolution at the shot's level.
  if (shot) EndShot();
  Dragging = false;
}

void photomode::ExitPhotomode() {
  // After a replay the ride's camera stays off, as it was on the way in.
  if (!Replay_Mode) MainCamera->SetActive(true);
}

void photomode::OnFrame() {
  Zoom();
  Fly();
  if (mousemode == 1 && Dragging) CameraRotation();
  // Turning by pitch and yaw in turn builds up roll, so the roll is set afresh after
  // CameraRotation: level, or a quarter turn for an upright photo.
  object().SetEuler({object().euler().x, object().euler().y, Vertical ? -90 : 0});
  // Comes after Fly, because the focus distance is measured from where the camera stands in this
  // frame.
  Grade();
  if (shot) RunShutter();
}

void photomode::Zoom() {
  constexpr float kHelmetView = 75, kDegreesTimesMillimetres = 767;
  const bool helmet = OG_Camera->Get<CameraRide>()->InHelmetView();
  MainControls_UI->SetActive(!helmet);
  float& view = Get<Camera>()->field_of_view;
  // The helmet view is set at once, other lenses are eased in on real time. The angle falls as the
  // lens gets longer: 767 / 24 is about 32 degrees, 767 / 105 about 7.3.
  view = helmet ? kHelmetView
                : Lerp(view, kDegreesTimesMillimetres / (Default_Focal_length + Custom_Focal_Length),
                       clock().unscaled_delta);
}

void photomode::Fly() {
  // Opposite buttons cancel out, and a diagonal is no faster than a straight move.
  CustomCameraPosition +=
      Normalized(object().DirectionToWorld({move_x[1] - move_x[0], 0, move_y[1] - move_y[0]}));
  // It stops short of props and the crowns of trees, and does not run on beyond them meanwhile.
  const Vec3 wanted = Lerp(object().position(), CustomCameraPosition, clock().unscaled_delta);
  const Vec3 kept = KeepInSight(Use<Physics>(), object().position(), wanted, nullptr);
  if (kept != wanted) CustomCameraPosition = kept;
  object().SetPosition(kept);
}

void photomode::HoldMove(float& button, bool pressed) {
  // Both press and release pull the target back to the camera, so that letting go stops it where
  // it is instead of letting it glide on over the distance it still lagged behind.
  CustomCameraPosition = object().position();
  button = pressed;
}

Vec2 photomode::DragAngles() const {
  const Input& input = Use<Input>();
  return PrimaryHeld(input) ? PointerMotion(input) * clock().unscaled_delta * RotationSpeed : Vec2();
}

void photomode::CameraRotation() { object().Rotate({-DragAngles().y, DragAngles().x, 0}); }

// In mode 1 a drag belongs to the camera; without this test it would turn the bike as well.
void photomode::BikeRotation() {
  if (Bike && mousemode != 1) Bike->Rotate({0, DragAngles().x, 0});
}

void photomode::BikePosition() {
  const Input& input = Use<Input>();
  if (PrimaryPressed(input)) CustomCameraPosition = {0, 0, PointerMotion(input).y};
}

void photomode::Step(float& value, bool up, float step, float low, float high) {
  // The limit is tested before the step, so a value can end up to one step beyond it. Contrast
  // goes 1, 11, ... 91, and as 91 is below 100, once more to 101, which Grade turns into exactly
  // 1; downward it ends at -99, which gives -1. Saturation cannot go below its starting 1, since 1
  // is not above its low of 10.
  if (up ? value < high : value > low) value += up ? step : -step;
  ShowValues();
}

void photomode::ShowValues() {
  for (const auto& [label, value] : {std::pair(Exposure_Label, C_Exposure),
                                     {Contrast_Label, C_Contrast},
                                     {Temperature_Label, C_Temperature},
                                     {Tint_Label, C_Tint},
                                     {Saturation_Label, C_Saturation}}) {
    label->text = fmt::format("{:.2f}", value);
  }
  // One step of 0.5 shows as 5%.
  Focus_Distance_Label->text = Print(RoundToInt(FocusDistance * 10)) + "%";
  Focal_Degree_Label->text = Print(Default_Focal_length + Custom_Focal_Length) + "mm";
  // The factor has to match kScale in Save, which sizes the photo. A 1920 x 1080 screen gives 3840
  // x 2160, shown as 8.3MP.
  const Vec2 pixels = Use<Device>().screen_size * 2.0f;
  Res_Label->text = fmt::format("{:.1f}MP", pixels.x * pixels.y / 1e6f);
}

// Focus above 0 keeps the bike sharp and softens the rest; below 0 it is the distance that stays sharp.
void photomode::Grade() {
  constexpr float kFarFocus = 200;
  const Ref<PostEffects> effects = Get<PostEffects>();
  if (!effects) return;
  effects->exposure = C_Exposure / 50;
  // Contrast and saturation rest at 1, not 0, hence the subtraction: their starting values leave
  // the picture unchanged.
  effects->contrast = (C_Contrast - 1) / 100;
  effects->temperature = C_Temperature / 100;
  effects->tint = C_Tint / 100;
  effects->saturation = (C_Saturation - 1) / 100;
  // Either sign softens equally, and the blur is full from 5 on, where the label reads 50%.
  effects->focus_blur = Clamp01(std::abs(FocusDistance) / 5);
  effects->focus_distance =
      FocusDistance >= 0 && Bike ? Distance(Bike->position(), object().position()) : kFarFocus;
}

// Pages of the scroller and filter numbers are the same, so page kNoFilter has to be the one
// without a filter.
void photomode::GetFilterScroll() { SelectFilter(FilterScroller->page); }

void photomode::SelectFilter(int id) {
  const Ref<PostEffects> effects = Get<PostEffects>();
  if (!effects) return;
  filter = id;
  // kNoFilter is caught before the list is indexed; any other id must be a valid index into
  // Filters.
  effects->lookup = id == kNoFilter ? nullptr : Filters[id];
  effects->lookup_contribution = id == kNoFilter ? 0 : 0.3f;
}

void photomode::PlayAudio(int id) {
  if (id == 0) AudioSrc->PlayOnce(Shutter);
}

}  // namespace zav
