#pragma once

#include <string>
#include <vector>

#include "platform/animation/clip.h"

namespace zav {

// The layers, states and parameters that an Animator plays (content/README.md has the format).
class StateMachine : public Resource {
 public:
  // A clip, a blend of motions along a parameter, or nothing.
  struct Motion {
    Asset<Clip> clip;
    std::vector<int> channels;  // For each track of the clip, its place in StateMachine::channels.
    int parameter = -1;
    std::vector<Motion> blended;  // In rising order of `at`.
    float at = 0;                 // The value of the outer blend's parameter at which only this one shows.
  };

  // A way out of a state. With neither a parameter nor a layer to watch, it is taken at the state's end.
  struct Exit {
    int to = 0;
    float fade = 0;  // Seconds.
    int parameter = -1;
    int layer = -1;
    float above = 0;
    float below = 0;
  };

  struct State {
    std::string name;
    Motion motion;
    float length = 0;  // Seconds; 0 for an empty state, whose time stays 0.
    float speed = 1;
    float enter = 0;  // Seconds over which it fades in even when it is played outright.
    std::vector<Exit> exits;
  };

  struct Layer {
    std::vector<State> states;  // It begins in the first.
    float weight = 1;
    bool additive = false;          // Adds its difference from the rest pose to the layers before it.
    std::vector<std::string> mask;  // It moves only these objects and what hangs from them; empty for all.
  };

  static Asset<StateMachine> Load(Resources& resources, const std::string& path);

  std::vector<Layer> layers;
  std::vector<std::string> parameter_names;
  std::vector<float> parameter_defaults;
  std::vector<const Track*> channels;  // One track for each different pair of target and property.
};

}  // namespace zav
