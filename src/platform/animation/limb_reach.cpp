/*
 * Bends a chain of two bones so that its end moves to a target, and puts the pose back afterwards.
 * Reach saves the three local rotations before it turns anything, and Release restores them, so a
 * second Reach without a Release between would save the bent pose instead. The weight blends the
 * goal and the directions, not the finished angles.
 */
#include "platform/animation/limb_reach.h"

#include "platform/scene/describe.h"

namespace zav {
namespace {

// Where the middle joint lies when two bones span from `start` to `goal`, bent toward `side`.
Vec3 JointPosition(Vec3 start, Vec3 goal, Vec3 side, float upper_length, float lower_length) {
  const Vec3 along = Normalized(goal - start);
  // Bones of 3 and 2 can span from 1 to 5; a goal beyond that leaves the limb straight. The small
  // extra keeps the divisor below above zero when both bones are equally long.
  const float span = Clamp(Distance(start, goal), std::abs(upper_length - lower_length) + 1e-4f,
                           upper_length + lower_length);
  // The law of cosines: bones of 3 and 4 across a span of 5 put the foot at 18 / 10 = 1.8 and the
  // joint 2.4 to the side.
  const float foot = (span * span + upper_length * upper_length - lower_length * lower_length) / (2 * span);
  const float height = std::sqrt(std::max(0.0f, upper_length * upper_length - foot * foot));
  return start + along * foot + Normalized(ProjectOnPlane(side, along)) * height;
}

void Aim(Object& bone, Vec3 tip, Vec3 goal) {
  bone.SetRotation(Quat::FromTo(tip - bone.position(), goal - bone.position()) * bone.rotation());
}

}  // namespace

ZAV_COMPONENT(LimbReach) { ZAV_FIELDS(target, hint, weight, turn); }

Ref<Object> LimbReach::upper() const { return object().parent() ? object().parent()->parent() : nullptr; }

std::array<Object*, 3> LimbReach::Bones() const {
  return {upper().get(), object().parent().get(), &object()};
}

void LimbReach::Reach() {
  if (!enabled() || !target || !upper() || weight <= 0) return;
  const auto bones = Bones();
  for (size_t i = 0; i < bones.size(); ++i) posed_[i] = bones[i]->local_rotation();
  reaching_ = true;

  const auto [top, middle, end] = bones;
  const Vec3 start = top->position();
  const Vec3 joint = middle->position();
  const Vec3 tip = end->position();
  // Taken before the upper bones turn, as they carry the end's rotation with them; it is set again
  // last.
  const Quat end_rotation = turn ? Slerp(end->rotation(), target->rotation(), weight) : end->rotation();
  const Vec3 goal = Lerp(tip, target->position(), weight);
  Vec3 side = ProjectOnPlane(joint - start, tip - start);
  if (hint) side = Lerp(Normalized(side), Normalized(hint->position() - start), weight);

  Aim(*top, joint, JointPosition(start, goal, side, Distance(start, joint), Distance(joint, tip)));
  // Turning the top bone has moved the end, so its position is read afresh instead of using the
  // earlier tip.
  Aim(*middle, end->position(), goal);
  end->SetRotation(end_rotation);
}

void LimbReach::Release() {
  if (!std::exchange(reaching_, false) || !upper()) return;
  const auto bones = Bones();
  for (size_t i = 0; i < bones.size(); ++i) bones[i]->SetLocalRotation(posed_[i]);
}

}  // namespace zav
