// The tile editor's three modes, switched once a physics step: editing, a test ride, and the player's ride.
#include "editor/tiles/track_editor.h"
#include "platform/math/scalar.h"
#include "platform/physics/collider.h"

namespace zav {
namespace {

constexpr float kCameraHeight = 48.437f;  // Over the grid, before the offset.
constexpr float kCameraGlide = 5;         // Share of the way a second.

// The touch controls carry the tag. The displays around them go too, up to the race menu at the root, which
// stays to run the ride's clock.
Ref<Object> RidingInterface(World& world) {
  Ref<Object> found = world.FindWithTag("Canvas");
  while (found && found->parent() && found->parent()->parent()) found = found->parent();
  return found;
}

}  // namespace

void TrackEditor::OnStep() {
  if (TrackPlayerMode) return StepPlayerMode();
  TestRide ? StepTestRide() : StepEditing();
}

void TrackEditor::StepPlayerMode() {
  DisableCollisionTrigger(false);
  for (const Ref<Object>& editing : {Frame_Selection, TrackEditor_MainUI, TrackEditor_RaceUI, Camera}) {
    if (editing) editing->SetActive(false);
  }
}

void TrackEditor::StepEditing() {
  ShowRide(false);
  if (TrackEditor_MainUI) TrackEditor_MainUI->SetActive(true);
  if (TrackEditor_RaceUI) TrackEditor_RaceUI->SetActive(false);
  DisableCollisionTrigger(true);
  if (Frame_Selection) {
    Frame_Selection->SetActive(true);
    Frame_Selection->SetPosition(BlockPosition);
  }
  if (!Camera) return;
  Camera->SetActive(true);
  const Vec3 target(BlockPosition.x + Block_Offset.x, Block_Offset.y + kCameraHeight,
                    BlockPosition.z + Block_Offset.z);
  const Vec3 from = Camera->position();
  Camera->SetPosition(from + (target - from) * Clamp(kCameraGlide * dt(), 0, 1));
}

void TrackEditor::StepTestRide() {
  if (TrackEditor_MainUI) TrackEditor_MainUI->SetActive(false);
  if (TrackEditor_RaceUI) TrackEditor_RaceUI->SetActive(true);
  if (Camera) Camera->SetActive(false);
  DisableCollisionTrigger(false);
  if (Frame_Selection) Frame_Selection->SetActive(false);
  if (RideEngine) RideEngine->SetActive(true);
  ShowRide(true);
}

// What is known already is switched now; what is found now, in the next step.
void TrackEditor::ShowRide(bool shown) {
  for (const Ref<Object>& ride : {MainCanvas, MainCamera, MainBike}) {
    if (ride) ride->SetActive(shown);
  }
  FindRideObjects();
}

void TrackEditor::FindRideObjects() {
  if (!MainCanvas) MainCanvas = RidingInterface(world());
  if (!MainCamera) {
    for (const Ref<Object>& camera : world().FindAllWithTag("MainCamera")) {
      if (camera == Camera) continue;
      MainCamera = camera;
      break;
    }
  }
  if (!MainBike) MainBike = world().FindWithTag("Bike");
}

void TrackEditor::DisableCollisionTrigger(bool on) {
  for (const Ref<Object>& cell : Grid_OBj) {
    if (const Ref<BoxCollider> collider = cell->Get<BoxCollider>()) collider->SetEnabled(on);
  }
}

}  // namespace zav
