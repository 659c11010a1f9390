/*
 * Starts trick animations for the player and the AI, and decides when contacts, jolts or a bad
 * landing turn the rider into a ragdoll. DoTrick and DoAITrick both go through MayTrick and
 * PlayTrick and raise `trick`, which TestLanding later reads together with the state on the trick
 * layer. FeelContacts plays its flinches on that same layer.
 */
#include "bike/ride/ride.h"
#include "bike/rider/rider.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"

namespace zav {
namespace {

constexpr std::string_view kRestState = "New State";
constexpr Vec3 kWorstJolt{8, 15, 10};  // u/s, in the bike's axes.
constexpr float kWorstTwist = 16;      // rad/s
constexpr float kHardLanding = 14;

}  // namespace

void Rider::trickvalue(int value) { trick_id = ClampInt(value, 0, tricks_Anim.Count() - 1); }

void Rider::ReadTrickKeys() {
  if (clock().scale == 0 || Use<Ui>().typing()) return;
  const Input& input = Use<Input>();
  if (input.Pressed(Key::kKeypad0)) trickvalue(trick_id - 1);
  if (input.Pressed(Key::kKeypad1)) trickvalue(trick_id + 1);
  if (input.Pressed(Key::kG) || input.Pressed(PadButton::kY, 0)) DoTrick();
  // Past nine tenths of the state the trick counts as over, so touching down then is no fall, and
  // the AI may draw a new one.
  if (thisStateMachine->StateTime(kTrickLayer) > 0.9f) trick = TrickHasSet = false;
}

bool Rider::MayTrick() const {
  return !BikeRideScript->FrontWheelTouchGround() && (trick || !BikeRideScript->RearWheelTouchGround());
}

void Rider::DoTrick() {
  // Asked before `trick` is raised, because MayTrick lets a trick already under way go on with the
  // rear wheel down.
  if (!MayTrick()) return;
  trick = true;
  PlayTrick(trick_id, false);
}

void Rider::DoAITrick(int) {
  // The draw is kept while TrickHasSet holds, so repeated calls in one jump stay with the same
  // trick.
  if (!TrickHasSet) setTrick = random().Int(0, tricks_Anim.Count() - 1);
  TrickHasSet = MayTrick();
  if (!TrickHasSet) return;
  trick = true;
  PlayTrick(setTrick, false);
}

void Rider::PlayTrick(int index, bool from_start) {
  if (tricks_Anim.empty()) return;
  const std::string& state = tricks_Anim[ClampInt(index, 0, tricks_Anim.Count() - 1)];
  if (from_start || thisStateMachine->IsIn(kRestState, kTrickLayer)) {
    thisStateMachine->PlayAt(state, kTrickLayer, 0);
  } else {
    thisStateMachine->CrossFade(state, kTrickLayer, 0.1f);
  }
}

void Rider::FeelContacts() {
  const bool touched = SideHittingCollision_left || SideHittingCollision_right || HeadHittingCollision;
  if (touched && !BikeRideScript->AnyWheelTouchesGround()) Ragdoll(true);
  const auto flinch = [&](bool hit, std::string_view state) {
    if (!hit || std::abs(Bike_Forces.x) <= 1) return;
    trick = true;
    thisStateMachine->PlayAt(state, kTrickLayer, 0);
  };
  flinch(SideHittingCollision_left, "Hit_Left");
  flinch(SideHittingCollision_right, "Hit_Right");

  if (Bike_Forces.y > kHardLanding) ForcefullHit = true;
  // A hard landing keeps ForcefullHit up while ForcefullPart counts to one second; the next call
  // without a new hit sets the count back to 0.
  if (!ForcefullHit) {
    ForcefullPart = 0;
  } else if (ForcefullPart < 1) {
    ForcefullPart += dt();
  } else {
    ForcefullHit = false;
  }
}

void Rider::TestJolts() {
  for (int axis = 0; axis < 3; ++axis) {
    // One axis over its limit is enough. A ForceFallMultiplier of 1.5 raises the sideways limit
    // from 8 to 12 and the twist limit from 16 to 24.
    if (std::abs(Bike_Forces[axis]) > kWorstJolt[axis] * ForceFallMultiplier ||
        std::abs(Bike_RotationForces[axis]) > kWorstTwist * ForceFallMultiplier) {
      Ragdoll(true);
    }
  }
}

void Rider::TestLanding() {
  if (!trick || !BikeRideScript->AnyWheelTouchesGround()) return;
  const auto playing = [&](std::string_view state) { return thisStateMachine->IsIn(state, kTrickLayer); };
  if (!playing(kRestState) && !playing("nohands") && !playing("Hit_Left") && !playing("Hit_Right"))
    Ragdoll(true);
}

}  // namespace zav
