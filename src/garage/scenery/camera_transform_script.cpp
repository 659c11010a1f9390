/*
 * Eases the garage camera towards the view in camera_def, a little each frame. Menu choices and
 * turns merely replace that target, and OnFrame does the moving. FreeCam clears the target while
 * it orbits, so that the glide does not pull against it.
 */
#include "garage/scenery/camera_transform_script.h"

#include "garage/choices.h"
#include "garage/tuning/game_store_manager.h"
#include "garage/tuning/tuning_menu_handler.h"
#include "platform/scene/describe.h"

namespace zav {

ZAV_COMPONENT(CameraTransformScript) {
  ZAV_FIELDS(camera_transform, camera_def, RiderEditCam, speed, StartCam, pick, DefBike);
  ZAV_ACTIONS(changeCameraPosition, keyspress, ScreenButtonPress, ChangeBikePosition);
}

void CameraTransformScript::OnFirstFrame() {
  object().SetPose(StartCam->position(), StartCam->rotation());
  ChangeBikePosition(0);
}

void CameraTransformScript::OnFrame() {
  if (!camera_def) return;
  // A share of the distance still left, so the glide slows as it nears: at speed 0.8 and 60 frames
  // a second, about 1.3% a frame.
  const float share = speed * dt();
  object().SetPose(Lerp(object().position(), camera_def->position(), share),
                   Slerp(object().rotation(), camera_def->rotation(), share));
}

void CameraTransformScript::changeCameraPosition(int id) {
  // The special ids are tested before the list, so 2 gives RiderEditCam and not
  // camera_transform[2]. pick is left as it was, and the next turn counts from there.
  camera_def = id == kNoView      ? nullptr
               : id == kRiderView ? RiderEditCam
                                  : camera_transform[ValidChoice(camera_transform, id)];
}

void CameraTransformScript::TurnView(bool left) {
  pick = Neighbour(pick, !left, camera_transform.Count());
  camera_def = camera_transform[pick];
}

void CameraTransformScript::ScreenButtonPress(bool left) {
  GameStoreManager& store = *Get<GameStoreManager>();
  // While Buy is set, the press brings up the buying dialog and the view stays; keyspress turns
  // without this check.
  store.Buy ? store.BuyingDialog(true) : TurnView(left);
}

void CameraTransformScript::keyspress(bool left) {
  TurnView(left);
  Get<TuningMenuHandler>()->finald();
}

void CameraTransformScript::ChangeBikePosition(int id) {
  const Object& place = *DefBike[ValidChoice(DefBike, id)];
  if (const Ref<Object> bike = world().FindWithTag("Bike")) bike->SetPose(place.position(), place.rotation());
}

}  // namespace zav
