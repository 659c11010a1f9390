#pragma once

#include <span>
#include <vector>

#include "platform/animation/state_machine.h"
#include "platform/scene/component.h"

namespace zav {

class LimbReach;

// The objects and fields that one animator moves, and the pose that is being mixed for them.
class Rig {
 public:
  // Takes the present pose as the rest pose. Throws ContentError for a track that fits nothing.
  Rig(Object& root, const StateMachine& machine);

  // Starts from the rest pose. With `needed`, only what places those objects is worked out.
  void Begin(const List<Ref<Object>>* needed);
  // Adds a share of a motion to the layer in the making.
  void Gather(const StateMachine::Motion& motion, float time, float share, std::span<const float> parameters);
  void MergeLayer(int layer, float weight);
  // What no layer moves is left alone, after going back to rest once.
  void Apply();
  void Rest();

 private:
  enum class Kind { kPosition, kRotation, kScale, kActive, kNumbers };

  struct Channel {
    Ref<Object> object;
    Kind kind = Kind::kPosition;
    Ref<Component> component;  // These three are for kNumbers.
    float* numbers = nullptr;
    int count = 0;
    uint32_t layers = 0;  // A bit for each layer whose mask lets it through.
    bool needed = false;
    bool moved = false;  // By the pose in the making.
    bool away = false;   // From its rest value, by an earlier pose.
    float share = 0;     // Of the layer in the making, whose weighted values add up in `sum`.
    Vec4 sum;
    Vec4 value;
    Vec4 rest;
  };
  struct Limb {
    Ref<LimbReach> reach;
    bool needed = false;
  };

  static Channel Bind(Object& root, const Track& track);
  static void BindField(Channel& channel, const Track& track);
  static Vec4 Read(const Channel& channel);
  static void Write(const Channel& channel, Vec4 value);
  static Vec4 Added(const Channel& channel, Vec4 value, float weight);
  void FindNeeded(const List<Ref<Object>>& needed);
  bool Wanted(const Channel& channel) const { return everything_ || channel.needed; }

  const StateMachine& machine_;
  std::vector<Channel> channels_;
  std::vector<int> gathered_;
  std::vector<Limb> limbs_;
  List<Ref<Object>> needed_;
  bool everything_ = true;
};

}  // namespace zav
