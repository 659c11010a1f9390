#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/state_machine.h"
#include "platform/scene/component.h"

namespace zav {

class Rig;

// Plays a state machine on its object and those below it, between OnFrame and OnLateFrame. Hiding the object
// sends every layer back to its first state; disabling the animator freezes it. A state's time is a share of
// its length, and counts on past 1. An unknown state, parameter or layer throws; without a machine nothing
// happens.
class Animator : public Component {
 public:
  Asset<StateMachine> machine;
  float speed = 1;
  bool unscaled = false;  // Runs on while the game is paused.
  // In a frame that is not drawn, a lazy animator moves only the `needed` objects and those they hang from.
  bool lazy = false;
  List<Ref<Object>> needed;

  Animator();
  ~Animator() override;

  // Takes effect at once, and does not restart the running state.
  void Play(std::string_view state, int layer = 0);
  // The time holds through this frame, so calling this again and again scrubs.
  void PlayAt(std::string_view state, int layer, float time);
  void Restart(const std::string& state) { PlayAt(state, 0, 0); }
  // `length` is a share of the length of the state that is left. The new state is the running one at once.
  void CrossFade(std::string_view state, int layer, float length);

  bool IsIn(std::string_view state, int layer = 0) const;
  float StateTime(int layer = 0) const;
  // Seconds.
  float StateLength(int layer = 0) const;
  // The name and time of the running state of layer 0.
  std::string state() const;
  float time() const { return StateTime(); }

  // Weights clamp to 0..1.
  void SetWeight(int layer, float weight);
  float Weight(int layer) const;
  void SetParameter(std::string_view name, float value);
  float Parameter(std::string_view name) const;

  // Back to the first states, weights and parameters, with every object in its rest pose.
  void Reset();
  // Moves every object now, lazy or not. Disabling the animator does it too.
  void Pose();

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  friend class Animation;

  struct Playhead {
    const StateMachine::State* state = nullptr;
    float time = 0;
    float share = 1;  // Of its layer; the shares add up to 1.
  };
  struct LayerPlay {
    Playhead running;
    std::vector<Playhead> fading;
    float fade_left = 0;  // Seconds.
    float weight = 1;
    bool held = false;
  };

  bool Prepare() const;
  void Rewind() const;
  const StateMachine::State& FindState(std::string_view name, int layer) const;
  size_t FindParameter(std::string_view name) const;
  static void Enter(LayerPlay& layer, const StateMachine::State& state, float fade_seconds);
  static void Advance(LayerPlay& layer, float seconds);
  void TakeExits(int layer);
  void Update();
  void Evaluate(bool everything);

  // Set up on first use, which may come before OnCreate.
  mutable Asset<StateMachine> prepared_;
  mutable List<LayerPlay> layers_;
  mutable std::vector<float> parameters_;
  mutable std::unique_ptr<Rig> rig_;
};

}  // namespace zav
