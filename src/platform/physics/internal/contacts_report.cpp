/*
 * Turns the state of the pairs in `pairs_` into enter, stay and exit callbacks. `Report` first
 * walks the pairs, compares whether each touches now with whether it did before, queues notices
 * and erases the pairs that are not kept. Only then does it hand the notices to `Tell`, once for
 * either side, so no callback runs while the map is being walked.
 */
#include "platform/physics/internal/contacts.h"

namespace zav {
namespace {

// A collider that nothing has looked at in this step, though it is still where it was.
bool Rests(const Ref<Collider>& collider) {
  if (!collider || !collider->active()) return false;
  const Ref<RigidBody> body = collider->body();
  // A collider without a body rests as long as it is active. One with a body must have been
  // skipped asleep and still have a felt solid, since bounds are empty when none is left.
  return !body || (body->motion().skipped && !body->motion().bounds.empty());
}

bool HearsStay(const Collider& collider) {
  const auto hears = [](const Object& object) {
    return std::ranges::any_of(object.components(), [](const auto& component) {
      return component->type().Uses(Callback::kTriggerStay) ||
             component->type().Uses(Callback::kCollisionStay);
    });
  };
  const Ref<RigidBody> body = collider.body();
  return hears(collider.object()) || (body && hears(body->object()));
}

}  // namespace

void Contacts::Report() {
  for (auto entry = pairs_.begin(); entry != pairs_.end();) {
    Pair& pair = entry->second;
    // Reading `seen` also clears it for the next step. An unseen pair is kept only if both sides
    // rest.
    const bool kept = std::exchange(pair.seen, false) || (Rests(pair.a) && Rests(pair.b));
    // A pair that is not kept stops touching here, so its exit is queued before it is erased.
    pair.touching &= kept;
    if (pair.touching != pair.was_touching) {
      notices_.push_back(
          {pair.a, pair.b, pair.trigger, pair.touching ? Phase::kEnter : Phase::kExit, pair.touch});
    }
    // Components are searched only when the touching begins, so a listener added later does not
    // start the stay notices of this pair.
    if (pair.touching && !pair.was_touching) pair.stay_heard = HearsStay(*pair.a) || HearsStay(*pair.b);
    // The step in which a touch begins queues an enter and then a stay.
    if (pair.touching && pair.stay_heard)
      notices_.push_back({pair.a, pair.b, pair.trigger, Phase::kStay, pair.touch});
    pair.was_touching = pair.touching;
    entry = kept ? std::next(entry) : pairs_.erase(entry);
  }
  // Leaving comes first, so that whoever passes from one thing to another ends the step on the new one.
  for (const bool exits : {true, false}) {
    for (const Notice& notice : notices_) {
      if ((notice.phase == Phase::kExit) != exits || !notice.a || !notice.b) continue;
      Tell(*notice.a, *notice.b, notice, notice.touch.normal);
      // The normal points toward the first of the pair, so the second gets it reversed and each
      // side sees it point toward itself.
      Tell(*notice.b, *notice.a, notice, -notice.touch.normal);
    }
  }
  notices_.clear();
}

void Contacts::Tell(Collider& own, Collider& other, const Notice& notice, Vec3 normal) {
  // Both tables are indexed by `Phase`, so their order must match the order of its values.
  static constexpr std::array kTriggerCalls{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                            &Component::OnTriggerExit};
  static constexpr std::array kCollisionCalls{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                              &Component::OnCollisionExit};
  const auto phase = static_cast<size_t>(notice.phase);
  const bool stay = notice.phase == Phase::kStay;
  const Callback wanted = notice.trigger ? (stay ? Callback::kTriggerStay : Callback::kTrigger)
                                         : (stay ? Callback::kCollisionStay : Callback::kCollision);
  const auto tell = [&](const Object& object) {
    // By index, since a callback may add components.
    for (size_t i = 0; i < object.components().size(); ++i) {
      Component& listener = *object.components()[i];
      if (!listener.type().Uses(wanted) || !listener.active()) continue;
      own.world().Guard(listener, [&] {
        notice.trigger
            ? (listener.*kTriggerCalls[phase])(other)
            : (listener.*kCollisionCalls[phase])({other, notice.touch.point, normal, notice.touch.depth});
      });
    }
  };
  const Ref<RigidBody> body = own.body();
  tell(own.object());
  // A body on the collider's own object has been told already and must not hear twice.
  if (body && &body->object() != &own.object()) tell(body->object());
}

}  // namespace zav
