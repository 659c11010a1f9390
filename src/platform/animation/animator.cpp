/*
 * Advances a layered state machine and blends its motions into a pose. Animation calls Update for
 * the active animators; each layer in turn moves its playheads and tests the exits of its running
 * state, and only then does Evaluate gather the layers into the rig. Play, CrossFade and the
 * setters change just the play state, so objects follow at the next evaluation. Calls that touch
 * this state go through Prepare first, because layers, parameters and rig do not exist before it
 * has run with a machine.
 */
#include "platform/animation/animator.h"

#include <algorithm>

#include "platform/animation/rig.h"
#include "platform/scene/describe.h"

namespace zav {

ZAV_COMPONENT(Animator) {
  ZAV_FIELDS(machine, speed, unscaled, lazy, needed, state, time);
  ZAV_ACTIONS(Restart);
}

// Runs the active animators.
class Animation : public System {
 public:
  explicit Animation(World& world) : world_(world) {}

  void Animate() override {
    // A clip may show or hide an object that has an animator of its own.
    running_.assign(animators.begin(), animators.end());
    // The loop walks a copy because an animator switched on or off by an update changes the
    // original list. The test skips one that has gone or been switched off since the copy was
    // made; a newly activated one waits for the next frame.
    for (const Ref<Animator>& animator : running_) {
      if (animator && animator->active()) world_.Guard(*animator, [&] { animator->Update(); });
    }
  }

  std::vector<Animator*> animators;

 private:
  World& world_;
  std::vector<Ref<Animator>> running_;
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnCreate() { Prepare(); }

void Animator::OnActivate() { Use<Animation>().animators.push_back(this); }

void Animator::OnDeactivate() {
  std::erase(Use<Animation>().animators, this);
  // Without a rig there may be no prepared machine either, and Rewind reads it unchecked.
  if (!rig_) return;
  // If the object is still active, only this component was switched off. A lazy animator may have
  // left objects behind in undrawn frames, so it poses them all once before freezing.
  if (!object().active()) {
    Rewind();
  } else if (lazy) {
    Pose();
  }
}

bool Animator::Prepare() const {
  // Comparing with the machine last prepared lets a swap at run time rebuild the rig and start
  // over, while clearing the machine drops the rig.
  if (prepared_ != machine) {
    rig_.reset();
    prepared_ = machine;
    if (machine) {
      rig_ = std::make_unique<Rig>(object(), *machine);
      Rewind();
    }
  }
  return rig_ != nullptr;
}

// Needs a prepared machine with at least one state in each layer, since the first one becomes the
// running state. Running fades and changed weights are lost.
void Animator::Rewind() const {
  parameters_ = prepared_->parameter_defaults;
  layers_.clear();
  for (const auto& layer : prepared_->layers) {
    layers_.push_back({.running = {&layer.states.front()}, .weight = layer.weight});
  }
}

void Animator::Reset() {
  if (!Prepare()) return;
  Rewind();
  rig_->Rest();
}

const StateMachine::State& Animator::FindState(std::string_view name, int layer) const {
  if (const auto* running = layers_[layer].running.state; running->name == name) return *running;
  for (const auto& state : machine->layers[layer].states) {
    if (state.name == name) return state;
  }
  throw std::invalid_argument(fmt::format("{} has no state \"{}\" on layer {}", machine->name, name, layer));
}

size_t Animator::FindParameter(std::string_view name) const {
  const auto& names = machine->parameter_names;
  const auto found = std::ranges::find(names, name);
  if (found != names.end()) return found - names.begin();
  throw std::invalid_argument(fmt::format("{} has no parameter \"{}\"", machine->name, name));
}

void Animator::Enter(LayerPlay& layer, const StateMachine::State& state, float fade_seconds) {
  // Asking for the running state does nothing, so Play may be called every frame without
  // restarting it.
  if (layer.running.state == &state) return;
  // The state's own enter time is a minimum: Play passes 0, yet a state with an enter of 0.2 still
  // fades in over 0.2 seconds.
  layer.fade_left = std::max(fade_seconds, state.enter);
  if (layer.fade_left > 0) {
    // The state being left keeps the share it had reached, so interrupting a fade causes no jump.
    // One that had not gained any share yet is dropped.
    if (layer.running.share > 0) layer.fading.push_back(layer.running);
  } else {
    layer.fading.clear();
  }
  layer.running = {&state, 0, layer.fading.empty() ? 1.0f : 0.0f};
}

void Animator::Play(std::string_view state, int layer) { CrossFade(state, layer, 0); }

void Animator::PlayAt(std::string_view state, int layer, float time) {
  if (!Prepare()) return;
  LayerPlay& play = layers_[layer];
  Enter(play, FindState(state, layer), 0);
  if (play.running.state->length > 0) play.running.time = time;
  // Makes the next Advance leave the running state's time alone once; otherwise the pose would be
  // a frame's step past the time asked for.
  play.held = true;
}

void Animator::CrossFade(std::string_view state, int layer, float length) {
  if (!Prepare()) return;
  // Read before Enter, which replaces the running state. Leaving a 2 second state with a length of
  // 0.25 fades for 0.5 seconds; a state without length counts as one second.
  const float seconds = StateLength(layer);
  Enter(layers_[layer], FindState(state, layer), length * (seconds > 0 ? seconds : 1));
}

bool Animator::IsIn(std::string_view state, int layer) const {
  return Prepare() && layers_[layer].running.state->name == state;
}

float Animator::StateTime(int layer) const { return Prepare() ? layers_[layer].running.time : 0; }
float Animator::StateLength(int layer) const { return Prepare() ? layers_[layer].running.state->length : 0; }
std::string Animator::state() const { return Prepare() ? layers_[0].running.state->name : ""; }
float Animator::Weight(int layer) const { return Prepare() ? layers_[layer].weight : 0; }
float Animator::Parameter(std::string_view name) const {
  return Prepare() ? parameters_[FindParameter(name)] : 0;
}

void Animator::SetWeight(int layer, float weight) {
  if (Prepare()) layers_[layer].weight = Clamp01(weight);
}

void Animator::SetParameter(std::string_view name, float value) {
  if (Prepare()) parameters_[FindParameter(name)] = value;
}

void Animator::Advance(LayerPlay& layer, float seconds) {
  const auto move_on = [seconds](Playhead& head) {
    if (head.state->length > 0) head.time += seconds * head.state->speed / head.state->length;
  };
  if (!std::exchange(layer.held, false)) move_on(layer.running);
  if (layer.fading.empty()) return;

  // One factor shrinks all the old shares, so the total stays 1. With 0.4 seconds left and a step
  // of 0.1 it is 0.75: an old share of 0.8 falls to 0.6 and the running one rises from 0.2 to 0.4.
  // It has to be computed before fade_left is reduced.
  const float kept = Clamp01(1 - seconds / layer.fade_left);
  layer.fade_left -= seconds;
  layer.running.share = 1 - (1 - layer.running.share) * kept;
  for (Playhead& head : layer.fading) {
    move_on(head);
    head.share *= kept;
  }
  if (kept == 0) layer.fading.clear();
}

void Animator::TakeExits(int layer) {
  LayerPlay& play = layers_[layer];
  for (const auto& exit : play.running.state->exits) {
    // An exit that watches nothing waits for the end of the state, which a state without length
    // never reaches. For the others both bounds are exclusive, and a parameter goes before a
    // layer's weight. The first exit that applies is taken, at most one per call.
    bool taken = play.running.time >= 1;
    if (exit.parameter >= 0 || exit.layer >= 0) {
      const float watched = exit.parameter >= 0 ? parameters_[exit.parameter] : layers_[exit.layer].weight;
      taken = watched > exit.above && watched < exit.below;
    }
    if (taken) return Enter(play, machine->layers[layer].states[exit.to], exit.fade);
  }
}

void Animator::Update() {
  if (!Prepare()) return;
  const float seconds = speed * (unscaled ? clock().unscaled_delta : clock().delta);
  for (int layer = 0; layer < layers_.Count(); ++layer) {
    Advance(layers_[layer], seconds);
    TakeExits(layer);
  }
  // Times and exits have already moved on, so a lazy animator that skips posing here is still in
  // step when it is next drawn.
  const bool everything = !lazy || clock().drawn;
  if (everything || !needed.empty()) Evaluate(everything);
}

void Animator::Pose() {
  if (Prepare()) Evaluate(true);
}

void Animator::Evaluate(bool everything) {
  rig_->Begin(everything ? nullptr : &needed);
  for (int layer = 0; layer < layers_.Count(); ++layer) {
    const LayerPlay& play = layers_[layer];
    if (play.weight == 0) continue;
    // A fade sets off and arrives gently; the states that it leaves share the rest as they did.
    const float arrived = SmoothStep(0, 1, play.running.share);
    // The old shares add up to 1 less the running share, and this stretches them to fill what the
    // eased share leaves. At a share of 0.25, arrived is 0.15625 and the factor 0.84375 / 0.75 =
    // 1.125. The test avoids dividing by zero once the fade is complete.
    const float rest = arrived < 1 ? (1 - arrived) / (1 - play.running.share) : 0;
    for (const Playhead& head : play.fading) {
      rig_->Gather(head.state->motion, head.time, head.share * rest, parameters_);
    }
    rig_->Gather(play.running.state->motion, play.running.time, arrived, parameters_);
    rig_->MergeLayer(layer, play.weight);
  }
  rig_->Apply();
}

}  // namespace zav
