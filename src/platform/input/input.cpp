/*
 * Turns queued device events into input state that holds still for a frame. BeginFrame clears the
 * one-frame flags, applies events from the front of the queue until one has to wait, and then
 * moves the key-driven axes. That order matters: the old flags would hold back the pointer, and
 * the axes must see the keys as they stand after the events. Named axes merge those key values
 * with pad sticks, triggers and buttons when they are asked for.
 */
#include "platform/input/input.h"

#include "platform/assets/resources.h"
#include "platform/scene/world.h"

namespace zav {
namespace {

constexpr float kStickDeadZone = 0.15f;
constexpr float kTriggerDeadZone = 0.04f;

// Gathers the call operators of several lambdas in one object, so that std::visit picks the
// handler by event type. An event type without a handler does not compile.
template <class... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

// Keeps "not given" apart from any real value, so a binding without a pad axis is not mistaken for
// one on the first axis.
template <class T>
std::optional<T> Optional(const Markup& element, std::string_view name) {
  return element.Has(name) ? std::optional(element.Get<T>(name)) : std::nullopt;
}

// Relies on PadAxis listing the sticks before kLeftTrigger and the triggers from there on. The
// rest of the travel is stretched back to the full range, so a stick starts from 0 without a jump:
// 0.575 becomes (0.575 - 0.15) / 0.85 = 0.5, and -0.575 becomes -0.5.
float WithoutDeadZone(PadAxis axis, float value) {
  const float dead = axis >= PadAxis::kLeftTrigger ? kTriggerDeadZone : kStickDeadZone;
  return Sign(value) * InverseLerp(dead, 1, std::abs(value));
}

// Compares by size but keeps the sign: of 0.5 and -0.8 it gives -0.8. A tie goes to `a`.
float Stronger(float a, float b) { return std::abs(b) > std::abs(a) ? b : a; }

}  // namespace

template <size_t N>
void Input::Buttons<N>::Set(size_t index, bool down) {
  // A repeated "down" for a key already held stops here, so key repeat does not count as a new
  // press.
  if (index >= N || held[index] == down) return;
  held[index] = down;
  (down ? pressed : released)[index] = true;
}

template <size_t N>
void Input::Buttons<N>::ReleaseAll() {
  // Must come before the reset, which forgets what was held.
  released |= held;
  held.reset();
}

template <size_t N>
void Input::Buttons<N>::StartFrame() {
  pressed.reset();
  released.reset();
}

Input::Input(World& world) : world_(world) { LoadBindings(); }

void Input::LoadBindings() {
  const auto file = world_.resources().FindMarkup("Input/Bindings");
  // Without the resource there are no bindings, and every lookup by name throws.
  if (!file) return;
  for (const Markup& axis : file->children) {
    axis.AllowOnly("name positive negative rise fall pad axis negative_axis button negative_button");
    // The values follow the order of Binding's fields. A name that occurs twice keeps its last
    // entry, and key_value starts at 0.
    bindings_[axis.Get("name")] = {axis.Get("positive", std::vector<Key>()),
                                   axis.Get("negative", std::vector<Key>()),
                                   axis.Get("rise", 0.0f),
                                   axis.Get("fall", 0.0f),
                                   axis.Get("pad", kAnyPad),
                                   Optional<PadAxis>(axis, "axis"),
                                   Optional<PadAxis>(axis, "negative_axis"),
                                   Optional<PadButton>(axis, "button"),
                                   Optional<PadButton>(axis, "negative_button")};
  }
}

float Input::Axis(std::string_view name) const {
  const auto found = bindings_.find(name);
  if (found == bindings_.end())
    throw std::invalid_argument("there is no input axis \"" + std::string(name) + "\"");
  const Binding& binding = found->second;
  const auto side = [&](std::optional<PadAxis> axis, std::optional<PadButton> button) {
    // A held button counts as full deflection and overrides the axis on the same side.
    return button && Held(*button, binding.pad) ? 1.0f : axis ? Axis(*axis, binding.pad) : 0.0f;
  };
  const float pad_value = side(binding.pad_positive, binding.button_positive) -
                          side(binding.pad_negative, binding.button_negative);
  // Keys and pad do not add up; the stronger wins, and the keys win a tie. The clamp is needed
  // because the two sides can sum past 1: a held positive button against a negative axis at -1
  // gives 1 - (-1) = 2.
  return Clamp(Stronger(binding.key_value, pad_value), -1, 1);
}

template <class Test>
bool Input::OnPads(int pad, Test test) const {
  // A pad number out of range answers false instead of reading past the array.
  return pad == kAnyPad ? std::ranges::any_of(pads_, test) : pad >= 0 && pad < kMaxPads && test(pads_[pad]);
}

bool Input::Held(PadButton button, int pad) const {
  return OnPads(pad, [&](const Pad& state) { return state.buttons.held[Index(button)]; });
}

bool Input::Pressed(PadButton button, int pad) const {
  return OnPads(pad, [&](const Pad& state) { return state.buttons.pressed[Index(button)]; });
}

bool Input::Released(PadButton button, int pad) const {
  return OnPads(pad, [&](const Pad& state) { return state.buttons.released[Index(button)]; });
}

bool Input::AnyPadButtonPressed() const {
  return OnPads(kAnyPad, [](const Pad& state) { return state.buttons.pressed.any(); });
}

float Input::Axis(PadAxis axis, int pad) const {
  float value = 0;
  for (int i = 0; i < kMaxPads; ++i) {
    // For kAnyPad this leaves the strongest deflection of all pads; for a number that matches no
    // pad the result stays 0.
    if (pad == kAnyPad || pad == i) value = Stronger(value, pads_[i].axes[Index(axis)]);
  }
  return value;
}

void Input::BeginFrame() {
  StartFrame();
  // Stops at the first event that has to wait. Those behind it wait too, even if they could be
  // applied, so events never overtake each other: of mouse down, mouse up and a key, only the
  // mouse down counts in this frame.
  const auto waiting =
      std::ranges::find_if_not(queue_, [&](const InputEvent& event) { return Apply(event); });
  queue_.erase(queue_.begin(), waiting);
  for (auto& [name, binding] : bindings_) MoveKeyAxis(binding);
}

void Input::StartFrame() {
  keys_.StartFrame();
  mouse_.StartFrame();
  for (Pad& pad : pads_) pad.buttons.StartFrame();
  typed_.reset();
  text_.clear();
  mouse_delta_ = wheel_ = {};
  // An ended touch has been visible for one frame by now. Removing it also frees its id for a new
  // touch.
  std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::kEnded; });
  // Leaving kBegan lets ApplyTouch accept events for the touch again; the omitted delta becomes
  // zero.
  for (Touch& touch : touches_) touch = {touch.id, TouchPhase::kStill, touch.position};
}

// The pointer waits a frame after each change of a button, so that on a slow machine, where many events
// arrive at once, every click still lands where it was made.
bool Input::Apply(const InputEvent& event) {
  // StartFrame has cleared these flags, so they tell only of changes made in this frame. A quick
  // click is thereby spread over two frames, the press in one and the release in the next.
  const bool pointer_busy = mouse_.pressed.any() || mouse_.released.any();
  if (pointer_busy &&
      (std::holds_alternative<MouseMoveEvent>(event) || std::holds_alternative<MouseButtonEvent>(event))) {
    return false;
  }
  // Handled outside the visit because a touch may have to wait; the empty TouchEvent handler below
  // only completes the set.
  if (const auto* touch = std::get_if<TouchEvent>(&event)) return ApplyTouch(*touch);

  std::visit(
      Overloaded{[&](const KeyEvent& e) {
                   keys_.Set(Index(e.key), e.down);
                   // Set here rather than in Set, which ignores repeats. The index is checked
                   // because a bitset's operator[] does not do so.
                   if (e.down && Index(e.key) < kKeyCount) typed_[Index(e.key)] = true;
                 },
                 [&](const TextEvent& e) { text_ += e.text; },
                 [&](const MouseButtonEvent& e) { mouse_.Set(Index(e.button), e.down); },
                 [&](const MouseMoveEvent& e) {
                   // (-1, -1) means that no position is known yet, so the first move does not show
                   // up as a leap from the corner.
                   if (mouse_position_ != Vec2(-1)) mouse_delta_ += e.position - mouse_position_;
                   mouse_position_ = e.position;
                 },
                 [&](const WheelEvent& e) { wheel_ += e.notches; }, [&](const TouchEvent&) {},
                 [&](const PadPlugEvent& e) {
                   // Plugging in and unplugging both reset the pad, so that a stick or button held
                   // at that moment does not stay stuck. A pad number outside the array throws.
                   Pad& pad = pads_.at(e.pad);
                   pad.buttons.ReleaseAll();
                   pad.axes = {};
                 },
                 [&](const PadButtonEvent& e) { pads_.at(e.pad).buttons.Set(Index(e.button), e.down); },
                 [&](const PadAxisEvent& e) {
                   pads_.at(e.pad).axes.at(Index(e.axis)) = WithoutDeadZone(e.axis, e.value);
                 },
                 [&](const ReleaseAllEvent&) {
                   // Ends all that is held on keys, mouse and touch; the pads keep their state.
                   keys_.ReleaseAll();
                   mouse_.ReleaseAll();
                   for (Touch& touch : touches_) touch.phase = TouchPhase::kEnded;
                 }},
      event);
  return true;
}

bool Input::ApplyTouch(const TouchEvent& event) {
  const auto touch = std::ranges::find(touches_, event.id, &Touch::id);
  if (touch == touches_.end()) {
    // An unknown finger that is already up leaves no trace; one that is down begins a touch, even
    // if the event was meant as a move.
    if (event.down) touches_.push_back({event.id, TouchPhase::kBegan, event.position});
    return true;
  }
  // A touch that began or ended in this frame takes nothing more until the next, so kBegan is seen
  // for a whole frame and a reused id starts a fresh touch.
  if (touch->phase == TouchPhase::kBegan || touch->phase == TouchPhase::kEnded) return false;
  // Adds up over the frame and needs the old position: moves from 10 to 14 to 20 give 10.
  touch->delta += event.position - touch->position;
  touch->position = event.position;
  touch->phase = event.down ? TouchPhase::kMoved : TouchPhase::kEnded;
  return true;
}

void Input::MoveKeyAxis(Binding& binding) const {
  const auto any_held = [&](const std::vector<Key>& keys) {
    return std::ranges::any_of(keys, [&](Key key) { return Held(key); });
  };
  // Keys held on both sides cancel to 0, and the axis then returns at the `fall` rate.
  const float target = static_cast<float>(any_held(binding.positive) - any_held(binding.negative));
  if (target * binding.key_value < 0) binding.key_value = 0;  // The opposite key bites at once.
  const float rate = target == 0 ? binding.fall : binding.rise;
  // With a rise of 2 and a frame of 0.25 s, a held key takes the axis from 0 to 0.5. A rate of 0
  // jumps straight to the target.
  binding.key_value =
      rate > 0 ? MoveTowards(binding.key_value, target, rate * world_.clock().unscaled_delta) : target;
}

}  // namespace zav
