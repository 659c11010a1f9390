/*
 * Builds a loop of trigger gates from the points of a drawn line and keeps the standings of the
 * racers who pass them. A gate's trigger reports the racer to its rail, which raises that racer's
 * progress for a forward passing and answers with the lap. Places are worked out afterwards from
 * progress, with ties settled by the gate's PassedBy order.
 */
#include "race/gate_race/rail.h"

#include "platform/physics/collider.h"
#include "platform/render/ribbons.h"
#include "platform/scene/describe.h"
#include "platform/scene/template.h"
#include "race/gate_race/moto_race_beh.h"
#include "race/player_bike.h"
#include "race/rivals/ai_c.h"

namespace zav {

ZAV_COMPONENT(checkpoint) { ZAV_FIELDS(Max_Throttle, FreeStyle_Jump, PassedBy); }

ZAV_COMPONENT(Rail) {
  ZAV_FIELDS(AILine, marks, CheckPointTemplate, CheckPoints, CheckPoint_Scale, check_num);
  type.Order(-10);  // The riders need its gates.
}

void checkpoint::OnTriggerEnter(Collider& other) {
  Object& racer = other.object().root();
  if (IsPlayerFrame(other) && MotoRaceBeh::Race) {
    rail->RecordPassing(racer, *this);
    MotoRaceBeh::PlayerPlace = rail->PlaceOf(racer);
    if (const Ref<MotoRaceBeh> race = MotoRaceBeh::Find(world())) race->UpdatePlacement();
  }
  const Ref<AI_C> rival = other.object().tag() == "AI" ? racer.Get<AI_C>() : nullptr;
  if (!rival || rival->rail != rail) return;
  rival->HeadFor(index + 1);
  rival->CountLaps(rail->RecordPassing(racer, *this));
}

void Rail::OnCreate() {
  if (!AILine) return;
  for (const Vec3& point : AILine->points) {
    const int index = check_num++;
    const auto prepare = [&](Object& made) {
      made.SetName("CheckPoint " + Print(check_num));
      checkpoint& gate = *made.Get<checkpoint>();
      gate.rail = this;
      gate.index = index;
      // The cast assigns the marks alone and leaves the gate's rail and index as just set.
      if (marks.Has(index)) static_cast<GateMarks&>(gate) = marks[index];
      Vec3& size = made.Get<BoxCollider>()->size;
      if (CheckPoint_Scale != 0) size = {CheckPoint_Scale, size.y, CheckPoint_Scale};
    };
    CheckPoints.push_back(world().Instantiate(
        *CheckPointTemplate, {object(), point + AILine->object().position(), Quat(), prepare}));
  }
  AILine->object().SetActive(false);
  LogInfo("CheckPointList: {}", CheckPoints.Count());
}

// The shorter way round the loop, forward or back.
int Rail::Wrapped(int gates) const {
  const int count = CheckPoints.Count();
  // % keeps the sign of its left side, hence the second one. With 10 gates, -3 becomes 7, which is
  // over half and comes back as -3.
  const int ahead = (gates % count + count) % count;
  return ahead > count / 2 ? ahead - count : ahead;
}

int Rail::RecordPassing(Object& racer, checkpoint& gate) {
  auto standing = std::ranges::find(standings_, Ref(racer), &Standing::racer);
  // A newcomer starts one gate short, so this passing counts: first met at gate 0, it goes from -1
  // to 0, which is lap 1.
  if (standing == standings_.end()) standing = standings_.insert(standing, {racer, Wrapped(gate.index) - 1});
  if (const int gained = Wrapped(gate.index - standing->progress); gained > 0) {
    standing->progress += gained;
    std::erase(gate.PassedBy, Ref(racer));
    gate.PassedBy.push_back(racer);
  }
  return standing->progress < 0 ? 0 : standing->progress / CheckPoints.Count() + 1;
}

int Rail::PlaceOf(const Object& racer) const {
  const auto own = std::ranges::find_if(
      standings_, [&](const Standing& standing) { return standing.racer.get() == &racer; });
  if (own == standings_.end()) return standings_.Count() + 1;
  // Progress may be negative, and adding the count keeps the index given to Gate from being so.
  const List<Ref<Object>>& order =
      Gate(Wrapped(own->progress) + CheckPoints.Count()).Get<checkpoint>()->PassedBy;
  const auto ahead = [&](const Standing& other) {
    if (other.progress != own->progress) return other.progress > own->progress;
    return std::ranges::find(order, other.racer) < std::ranges::find(order, own->racer);
  };
  return 1 + static_cast<int>(std::ranges::count_if(standings_, ahead));
}

}  // namespace zav
