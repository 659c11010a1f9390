#include "race/missions/npc_beh.h"

#include "bike/ride/ride.h"
#include "platform/audio/sound.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "platform/scene/describe.h"
#include "platform/ui/text.h"
#include "race/missions/missions_beh.h"
#include "race/player_bike.h"
#include "race/timing/check_point_time.h"
#include "shell/language/ui_language_ref.h"

namespace zav {
namespace {

// From this far off the bubble has its full size; nearer, it shrinks to keep the size that it has on the
// screen from here, so that a rider who stops at his feet still sees past it.
constexpr float kBubbleFullSizeDistance = 12;
// Beyond the ring by this much a bike whose rider opens the throttle has ridden away: one that has stopped on
// the line has not, nor one that rolls on over it, however far, while its rider reads the offer with the
// throttle shut (a cold engine's idle-up alone keeps it going).
constexpr float kLeavingMargin = 4;
constexpr float kOpenThrottle = 0.1f;

}  // namespace

ZAV_COMPONENT(NPC_Beh) {
  ZAV_FIELDS(MissionNPC, MissionType, CheckPointBeh, Head_Bubble, Bubble_Text, Main_Bone, FarWelcome_Aud,
             Mission_Beh, Welcoming_Text, Mission_Wel_Text, Mission_Text, Bike_Pos_Rot, NextNPC, Rotate_Me);
}

void NPC_Beh::OnActivate() {
  Rotate_Me = false;
  leaving_ = nullptr;
  Head_Bubble->SetActive(false);
  Start(Fidget());
}

Routine NPC_Beh::Fidget() {
  while (enabled()) {
    start_rot = !start_rot;
    co_await Seconds{1};
  }
}

void NPC_Beh::OnStep() {
  if (leaving_ && RiddenAway(*leaving_)) {
    leaving_ = nullptr;
    Mission_Beh->CloseMission();
  }
  if (!Rider || !Rotate_Me) return;
  if (start_rot) {
    const Quat facing =
        Slerp(object().rotation(), Quat::Look(Rider->position() - object().position()), 6 * dt());
    object().SetEuler({0, facing.EulerAngles().y, 0});
  }
  Main_Bone->LookAt(Rider->position());
}

void NPC_Beh::OnLateFrame() {
  if (!Head_Bubble->active()) return;
  const Ref<Object> eye = world().FindWithTag("MainCamera");
  if (!eye) return;
  const Vec3 away = Head_Bubble->position() - eye->position();
  Head_Bubble->SetLocalScale(Vec3(Clamp(Length(away) / kBubbleFullSizeDistance, 0.25f, 1)));
  // Its words read the right way round from wherever it is seen, upright.
  const Vec3 level = ProjectOnPlane(away, kUp);
  if (Length(level) > 1e-3f) Head_Bubble->SetRotation(Quat::Look(level));
}

void NPC_Beh::OnTriggerEnter(Collider& other) {
  if (!IsPlayerFrame(other)) return;
  // Back over the line before it had gone: the offer is still open as it was, unless it has been answered.
  const bool open = Mission_Beh->MissionSelection_Active || Mission_Beh->MissionDialog_Active;
  if (std::exchange(leaving_, nullptr) && open && Mission_Beh->Selected_NPC.get() == this) {
    Rotate_Me = true;
    return;
  }
  Rider = other.object().root().FindDescendant("NPC_LookAt");
  Rotate_Me = true;
  ShowBubbleText(Welcoming_Text);
  Mission_Beh->Selected_NPC = this;
  Mission_Beh->Bike_Pos_Rot = Bike_Pos_Rot;
  Mission_Beh->ShowMission(Mission_Text, Mission_Wel_Text, MissionNPC);
  if (FarWelcome_Aud) Get<SoundSource>()->PlayOnce(FarWelcome_Aud);
}

void NPC_Beh::OnTriggerExit(Collider& other) {
  if (!IsPlayerFrame(other)) return;
  Rotate_Me = false;
  leaving_ = &other.object();
}

bool NPC_Beh::RiddenAway(const Object& frame) const {
  const Ref<SphereCollider> ring = Get<SphereCollider>();
  const Vec3 away = frame.position() - object().position();
  const float beyond = Length(Vec2(away.x, away.z)) - (ring ? ring->radius : 0) - kLeavingMargin;
  const Ref<Ride> ride = frame.GetInParents<Ride>();
  // Beyond the idle-up of a cold engine.
  const bool throttle =
      !ride || ride->acceleration > (ride->Simulation ? 0 : ride->extra_Acc) + kOpenThrottle;
  return beyond > 0 && throttle;
}

void NPC_Beh::ShowBubbleText(const std::string& text) {
  Head_Bubble->SetActive(false);  // Starts its animation again.
  Head_Bubble->SetActive(true);
  ShowTranslated(*Bubble_Text, text);
}

void NPC_Beh::TriggerMission() {
  if (MissionType != "TimeAttack" && MissionType != "TimeAttack_End") return;
  MissionType == "TimeAttack" ? CheckPointBeh->EnterCountDown() : CheckPointBeh->EndTimeAttack();
  NextNPC->SetActive(true);
  object().SetActive(false);
}

}  // namespace zav
