/*
 * Reads a state machine's markup into layers, states, motions and exits, in which names of states
 * and parameters become indices. Load finds the markup and hands it to a Reader, which goes down
 * from layer to state to exit or motion. Clips pass through FromClip, which builds the one channel
 * list that the whole machine shares. A fault in the markup ends the reading through Fail.
 */
#include "platform/animation/state_machine.h"

#include <algorithm>
#include <limits>

namespace zav {
namespace {

using Motion = StateMachine::Motion;

class Reader {
 public:
  Reader(Resources& resources, StateMachine& machine) : resources_(resources), machine_(machine) {}

  void Read(const Markup& root) {
    if (root.tag != "StateMachine") root.Fail("expected <StateMachine>");
    // Counted before any layer is read, so that an exit may watch a layer that comes later.
    layer_count_ = static_cast<int>(root.Children("Layer").size());
    // Parameters get a pass of their own first, because exits and blends look them up by name
    // while the layers are read. They may thus be written below the layers.
    for (const Markup* parameter : root.Children("Parameter")) {
      parameter->AllowOnly("name value");
      machine_.parameter_names.push_back(parameter->Get("name"));
      machine_.parameter_defaults.push_back(parameter->Get("value", 0.0f));
    }
    for (const Markup& child : root.children) {
      if (child.tag == "Layer") {
        machine_.layers.push_back(ReadLayer(child));
      } else if (child.tag != "Parameter") {
        child.Fail("expected <Parameter> or <Layer>");
      }
    }
  }

 private:
  StateMachine::Layer ReadLayer(const Markup& element) {
    element.AllowOnly("name weight additive mask");
    StateMachine::Layer layer{{},
                              Clamp01(element.Get("weight", 1.0f)),
                              element.Get("additive", false),
                              element.Get("mask", std::vector<std::string>{})};
    std::vector<std::string> names;
    // All names are collected before the first state is read, so that an exit can lead to a later
    // state.
    for (const Markup& state : element.children) names.push_back(state.Get("name"));
    for (const Markup& state : element.children) layer.states.push_back(ReadState(state, names));
    // A layer without states gets an empty one, so that there is a first state to begin in.
    if (layer.states.empty()) layer.states.emplace_back();
    return layer;
  }

  StateMachine::State ReadState(const Markup& element, const std::vector<std::string>& names) {
    if (element.tag != "State") element.Fail("a layer holds only <State>");
    element.AllowOnly("name clip speed enter");
    StateMachine::State state{element.Get("name")};
    state.speed = element.Get("speed", 1.0f);
    state.enter = element.Get("enter", 0.0f);
    state.motion = FromClip(resources_.Load<Clip>(element, "clip"));
    for (const Markup& child : element.children) {
      if (child.tag == "Exit") {
        state.exits.push_back(ReadExit(child, names));
      } else if (LengthOf(state.motion) > 0) {
        child.Fail("a state plays one clip or blend");
      } else {
        state.motion = ReadMotion(child);
      }
    }
    // Measured after the children, since one of them may have supplied the motion.
    state.length = LengthOf(state.motion);
    return state;
  }

  StateMachine::Exit ReadExit(const Markup& element, const std::vector<std::string>& names) const {
    // A bound that is left out becomes infinite and so shuts out no finite value: with only
    // "above" at 0.5, the range goes from 0.5 up without end.
    constexpr float kEndless = std::numeric_limits<float>::infinity();
    element.AllowOnly("to fade parameter layer above below");
    // Without the attribute the check uses 0, which exists because this exit is itself inside a
    // layer; what gets stored is then -1, for no layer.
    if (element.Get("layer", 0) >= layer_count_) element.Fail("layer: there is no such layer");
    return {IndexIn(names, element, "to"),
            element.Get("fade", 0.0f),
            element.Has("parameter") ? IndexIn(machine_.parameter_names, element, "parameter") : -1,
            element.Get("layer", -1),
            element.Get("above", -kEndless),
            element.Get("below", kEndless)};
  }

  // A Blend may hold further blends, which are read by the same method. A tag other than Blend or
  // Motion is taken as a clip written in place.
  Motion ReadMotion(const Markup& element) {
    Motion motion;
    if (element.tag == "Blend") {
      element.AllowOnly("by at");
      motion.parameter = IndexIn(machine_.parameter_names, element, "by");
      for (const Markup& child : element.children) motion.blended.push_back(ReadMotion(child));
      // Rig::Gather takes the motion before the end of the list, so the list must hold at least
      // one.
      if (motion.blended.empty()) element.Fail("a blend needs something to blend");
      // Gather's binary search needs rising order. Motions with the same `at` keep the order in
      // which they are written.
      std::ranges::stable_sort(motion.blended, {}, &Motion::at);
    } else if (element.tag == "Motion") {
      element.AllowOnly("clip at");
      motion = FromClip(resources_.Load<Clip>(element, "clip"));
    } else {
      motion = FromClip(Clip::FromMarkup(element));
    }
    // Set last, because the assignments from FromClip above replace the whole motion, `at`
    // included.
    motion.at = element.Get("at", 0.0f);
    return motion;
  }

  // Gives tracks of different clips that move the same property of the same target one shared
  // channel. If the list holds A and B, a clip with tracks B and C gets the channels 1 and 2, and
  // C joins the list. The list points at the clips' own tracks, which must therefore stay in place
  // while the machine is in use.
  Motion FromClip(const Asset<Clip>& clip) {
    Motion motion{clip};
    if (!clip) return motion;
    auto& channels = machine_.channels;
    for (const Track& track : clip->tracks) {
      const auto same = std::ranges::find_if(channels, [&](const Track* known) {
        return known->target == track.target && known->property == track.property;
      });
      // For a new track the search ends at the list's end, whose index is where push_back will put
      // it. It has to be worked out first, as push_back can make the iterator invalid.
      motion.channels.push_back(static_cast<int>(same - channels.begin()));
      if (same == channels.end()) channels.push_back(&track);
    }
    return motion;
  }

  // A blend lasts as long as its longest motion: clips of 0.8 and 1.2 seconds give 1.2.
  static float LengthOf(const Motion& motion) {
    float length = motion.clip ? motion.clip->length : 0;
    for (const Motion& inner : motion.blended) length = std::max(length, LengthOf(inner));
    return length;
  }

  static int IndexIn(const std::vector<std::string>& names, const Markup& element, const char* attribute) {
    const std::string name = element.Get(attribute);
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) element.Fail(std::string(attribute) + ": there is no \"" + name + "\"");
    return static_cast<int>(found - names.begin());
  }

  Resources& resources_;
  StateMachine& machine_;
  int layer_count_ = 0;
};

}  // namespace

Asset<StateMachine> StateMachine::Load(Resources& resources, const std::string& path) {
  const auto markup = resources.FindMarkup(path);
  if (!markup) return nullptr;
  const auto machine = MakeAsset<StateMachine>();
  Reader(resources, *machine).Read(*markup);
  return machine;
}

}  // namespace zav
