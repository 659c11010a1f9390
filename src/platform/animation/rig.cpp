/*
 * Binds the tracks of a state machine to objects and fields below a root, then mixes poses for
 * them. A pose starts with Begin, goes through Gather for the motions of a layer and MergeLayer
 * for that layer, layer by layer, and reaches the scene in Apply. In between, the pose lives in
 * the channels: `sum` and `share` collect one layer, and `value` holds the result of the layers
 * merged so far. Clips refer to channels by index, so `channels_` must keep the order of the
 * machine's channel list.
 */
#include "platform/animation/rig.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/animation/limb_reach.h"

namespace zav {
namespace {

Quat AsRotation(Vec4 v) { return Normalized(Quat{v.x, v.y, v.z, v.w}); }
Vec4 AsNumbers(const Quat& q) { return {q.x, q.y, q.z, q.w}; }

int CountOfNumbers(const std::type_info& type) {
  if (type == typeid(float)) return 1;
  if (type == typeid(Vec2)) return 2;
  if (type == typeid(Vec3)) return 3;
  return type == typeid(Vec4) || type == typeid(Color) ? 4 : 0;
}

bool PassesMask(Ref<Object> object, const std::vector<std::string>& mask) {
  for (; object; object = object->parent()) {
    if (std::ranges::count(mask, object->name())) return true;
  }
  return mask.empty();
}

}  // namespace

Rig::Rig(Object& root, const StateMachine& machine) : machine_(machine) {
  for (const Track* track : machine.channels) {
    Channel channel = Bind(root, *track);
    channel.rest = Read(channel);
    for (size_t layer = 0; layer < machine.layers.size(); ++layer) {
      // With layers 0 and 2 letting the object through, the bits are 1 and 4 and `layers` is 5.
      channel.layers |= PassesMask(channel.object, machine.layers[layer].mask) << layer;
    }
    channels_.push_back(channel);
  }
  for (const Ref<LimbReach>& reach : root.GetAllInChildren<LimbReach>(Search::kHiddenToo)) {
    // A limb that belongs to another Animator is left out, so that this rig does not bend it.
    if (reach->object().GetInParents<Animator>() == root.Get<Animator>()) limbs_.push_back({reach});
  }
}

Rig::Channel Rig::Bind(Object& root, const Track& track) {
  Channel channel;
  channel.object = track.target == "." ? Ref<Object>(root) : root.FindChild(track.target);
  // A child that FindChild gives wins; the search through all descendants is only the second try.
  if (!channel.object) channel.object = root.FindDescendant(track.target);
  if (!channel.object) track.where.Fail("there is no \"" + track.target + "\" below " + root.Path());

  constexpr std::string_view kOwn[] = {"position", "rotation", "scale", "active"};
  // The order of kOwn must match that of Kind. "scale" is found at 2, which is kScale, and a
  // property that is not in the list gives 4, which is kNumbers.
  channel.kind = static_cast<Kind>(std::ranges::find(kOwn, track.property) - kOwn);
  if (channel.kind == Kind::kNumbers) BindField(channel, track);
  return channel;
}

// The part before the first dot names a component type and the rest one of its fields. Only the
// first component of that type is tried: if its field is missing or is not made of floats, the
// track fails instead of going on to the next.
void Rig::BindField(Channel& channel, const Track& track) {
  const size_t dot = track.property.find('.');
  for (const auto& component : channel.object->components()) {
    if (component->type().name != track.property.substr(0, dot)) continue;
    const Field* field = component->type().FindField(track.property.substr(dot + 1));
    channel.count = field && field->locate ? CountOfNumbers(field->codec->type) : 0;
    if (channel.count == 0) break;
    channel.component = *component;
    channel.numbers = static_cast<float*>(field->locate(component.get()));
    return;
  }
  track.where.Fail(channel.object->Path() + " has no number, vector or colour \"" + track.property + "\"");
}

Vec4 Rig::Read(const Channel& channel) {
  switch (channel.kind) {
    case Kind::kPosition: return {channel.object->local_position(), 0};
    case Kind::kRotation: return AsNumbers(channel.object->local_rotation());
    case Kind::kScale: return {channel.object->local_scale(), 0};
    case Kind::kActive: return Vec4(channel.object->active_self());
    case Kind::kNumbers: break;
  }
  Vec4 value;
  std::copy_n(channel.numbers, channel.count, &value.x);
  return value;
}

void Rig::Write(const Channel& channel, Vec4 value) {
  if (!channel.object) return;
  switch (channel.kind) {
    case Kind::kPosition: return channel.object->SetLocalPosition(Vec3(value));
    case Kind::kRotation: return channel.object->SetLocalRotation(AsRotation(value));
    case Kind::kScale: return channel.object->SetLocalScale(Vec3(value));
    // Blending makes fractions of the 0 or 1 that Read gives: going from 0 toward 1 at weight 0.3
    // gives 0.3, and the object stays inactive until the mix reaches a half.
    case Kind::kActive: return channel.object->SetActive(value.x >= 0.5f);
    case Kind::kNumbers:
      // `numbers` points into the component, so it is used only while the component is there.
      if (channel.component) std::copy_n(&value.x, channel.count, channel.numbers);
  }
}

void Rig::FindNeeded(const List<Ref<Object>>& needed) {
  needed_ = needed;
  std::vector<Ref<Object>> ends = needed;
  const auto carries_one = [&](const Ref<Object>& object) {
    return object &&
           std::ranges::any_of(ends, [&](const Ref<Object>& end) { return end && end->IsUnder(*object); });
  };
  // Limbs come before channels because a needed limb adds to `ends`: where it lands depends on its
  // own object, its target and its hint, so the channels that carry those are needed too.
  for (Limb& limb : limbs_) {
    limb.needed = limb.reach && carries_one(limb.reach->upper());
    if (limb.needed) ends.insert(ends.end(), {limb.reach->object(), limb.reach->target, limb.reach->hint});
  }
  for (Channel& channel : channels_) channel.needed = carries_one(channel.object);
}

void Rig::Begin(const List<Ref<Object>>* needed) {
  everything_ = needed == nullptr;
  // An unchanged list keeps its marks, which saves the search through the limbs and channels for
  // each pose.
  if (needed && *needed != needed_) FindNeeded(*needed);
  for (Channel& channel : channels_) {
    channel.value = channel.rest;
    channel.moved = false;
  }
}

void Rig::Gather(const StateMachine::Motion& motion, float time, float share,
                 std::span<const float> parameters) {
  // A share of 0 must not get further, since a channel with share 0 counts as not yet gathered.
  if (share <= 0) return;
  if (const auto& blended = motion.blended; !blended.empty()) {
    // Splits the share between the two neighbours of the value. With motions at 0, 2 and 4 and a
    // value of 3, the neighbours are 2 and 4, t is 0.5 and each gets half. The last motion is left
    // out of the search so that `after` is a real motion even for a value above them all.
    const float value = parameters[motion.parameter];
    const auto after =
        std::ranges::lower_bound(blended.begin(), blended.end() - 1, value, {}, &StateMachine::Motion::at);
    const auto before = after == blended.begin() ? after : after - 1;
    const float t = InverseLerp(before->at, after->at, value);
    Gather(*before, time, share * (1 - t), parameters);
    Gather(*after, time, share * t, parameters);
  }
  if (!motion.clip) return;

  const Clip& clip = *motion.clip;
  const float clip_time = clip.loop ? Repeat(time, 1) : time;
  for (size_t i = 0; i < clip.tracks.size(); ++i) {
    Channel& channel = channels_[motion.channels[i]];
    if (!Wanted(channel)) continue;
    const Vec4 value = clip.tracks[i].Sample(clip_time);
    // A quaternion and its opposite are one rotation, but would cancel out in a sum.
    const bool opposite = channel.kind == Kind::kRotation &&
                          glm::dot(value, channel.share > 0 ? channel.sum : channel.value) < 0;
    // Noted once per layer, on first touch, so that MergeLayer handles the channel once.
    if (channel.share == 0) gathered_.push_back(motion.channels[i]);
    channel.sum += value * (opposite ? -share : share);
    channel.share += share;
  }
}

// Adds the weighted difference from rest: with rest 2, value 5, weight 0.5 and 10 from the layers
// before, the result is 11.5. A rotation's difference is a quaternion, scaled by mixing it with
// the identity and then multiplied on.
Vec4 Rig::Added(const Channel& channel, Vec4 value, float weight) {
  if (channel.kind != Kind::kRotation) return channel.value + (value - channel.rest) * weight;
  const Quat difference = AsRotation(channel.rest).Inverse() * AsRotation(value);
  return AsNumbers(AsRotation(channel.value) * Lerp(Quat{}, difference, weight));
}

void Rig::MergeLayer(int layer, float weight) {
  const bool additive = machine_.layers[layer].additive;
  for (const int index : gathered_) {
    Channel& channel = channels_[index];
    if (channel.layers >> layer & 1) {
      // Dividing by the share gives the mean of the motions, and the share then counts as
      // strength. If only one of two states fading at 0.5 each has this channel, its value is used
      // in full but moves the pose just halfway.
      const Vec4 value = channel.sum / channel.share;
      const float strength = weight * channel.share;
      channel.value =
          additive ? Added(channel, value, strength) : channel.value + (value - channel.value) * strength;
      channel.moved = true;
    }
    // Cleared for a channel that the mask keeps out as well, or its sum would leak into the next
    // layer.
    channel.sum = Vec4(0);
    channel.share = 0;
  }
  gathered_.clear();
}

void Rig::Apply() {
  const auto wanted = [this](const Limb& limb) { return limb.reach && (everything_ || limb.needed); };
  // Limbs let go before the pose is written and reach after it. Releasing later would undo part of
  // the new pose, and reaching earlier would bend bones that are then overwritten.
  for (const Limb& limb : limbs_) {
    if (wanted(limb)) limb.reach->Release();
  }
  for (Channel& channel : channels_) {
    if (!Wanted(channel)) continue;
    // A channel moved last time but not now still has the rest value from Begin, so this write
    // takes it home, and clearing `away` ends the writing.
    if (channel.moved || channel.away) Write(channel, channel.value);
    channel.away = channel.moved;
  }
  for (const Limb& limb : limbs_) {
    if (wanted(limb)) limb.reach->Reach();
  }
}

// Takes all channels back, wanted or not, since a pose for a few objects may have left others away
// from rest.
void Rig::Rest() {
  for (const Limb& limb : limbs_) {
    if (limb.reach) limb.reach->Release();
  }
  for (Channel& channel : channels_) {
    Write(channel, channel.rest);
    channel.away = false;
  }
}

}  // namespace zav
