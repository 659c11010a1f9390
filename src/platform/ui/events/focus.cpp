#include "platform/ui/events/focus.h"

#include <tuple>

#include "platform/input/input.h"
#include "platform/ui/events/pointers.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/on_screen_keyboard.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/text_field.h"

namespace zav {
namespace {

constexpr float kFirstRepeat = 0.4f;  // Seconds.
constexpr float kNextRepeat = 0.11f;
constexpr float kStickPush = 0.55f;
constexpr float kStickScrollSpeed = 900;  // Units a second.
constexpr float kPageScroll = 300;        // Units.

template <class Code>
Vec2 CrossDirection(const Input& input) {
  const auto down = [&](Code code) { return input.Held(code) || input.Pressed(code); };
  const Vec2 direction(down(Code::kRight) - down(Code::kLeft), down(Code::kUp) - down(Code::kDown));
  return direction.y != 0 ? Vec2(0, direction.y) : direction;
}

Vec2 PadDirection(const Input& input) {
  if (const Vec2 cross = CrossDirection<PadButton>(input); cross != Vec2(0)) return cross;
  const Vec2 stick(input.Axis(PadAxis::kLeftX), input.Axis(PadAxis::kLeftY));
  if (Length(stick) < kStickPush) return {};
  return std::abs(stick.x) > std::abs(stick.y) ? Vec2(Sign(stick.x), 0) : Vec2(0, Sign(stick.y));
}

// How far it is to go from one rectangle to another in a direction; negative if it does not lie that way.
float Detour(const Rect& from, const Rect& to, Vec2 direction) {
  const int along = direction.x != 0 ? 0 : 1;
  const int across = 1 - along;
  const Vec2 offset = to.center() - from.center();
  const Vec2 gap = glm::abs(offset) - (from.size() + to.size()) / 2.0f;
  const float overlap_allowed = std::min(from.size()[along], to.size()[along]) / 2;
  if (Dot(offset, direction) <= 0 || gap[along] < -overlap_allowed) return -1;
  const float askew = gap[across] >= 0 ? 50 + 3 * gap[across] : 0;
  return std::max(gap[along], 0.0f) + askew + 0.01f * std::abs(offset[across]);
}

}  // namespace

Vec2 Focus::Repeater::Push(Vec2 direction, double now) {
  const bool fresh = std::exchange(held, direction) != direction;
  if (!fresh && now < next_time) return {};
  next_time = now + (fresh ? kFirstRepeat : kNextRepeat);
  return direction;
}

bool Focus::Update(const Input& input, bool shown) {
  const Clock& clock = ui_.world().clock();
  const Vec2 key_push = keys_.Push(CrossDirection<Key>(input), clock.unscaled_time);
  const Vec2 pad_push = pad_.Push(PadDirection(input), clock.unscaled_time);
  const bool confirm =
      input.Pressed(Key::kReturn) || input.Pressed(Key::kKeypadEnter) || input.Pressed(PadButton::kA);
  const bool back = input.Pressed(Key::kEscape) || input.Pressed(PadButton::kB);
  const bool tab = input.Pressed(Key::kTab);

  // A real keyboard puts the on-screen one away; the gamepad goes to its keys.
  const Ref<OnScreenKeyboard> keys = ui_.keyboard();
  const Ref<TextField> typed = keys ? keys->field() : nullptr;
  if (typed && (input.AnyKeyPressed() || !input.text().empty())) typed->CloseKeyboard();
  if (const Ref<TextField> field = EditedField(); field && field->open_keyboard() && pad_push != Vec2(0)) {
    field->open_keyboard()->FocusKeys();
  } else if (field && !tab && key_push.y != 0 && !field->open_keyboard()) {
    // Up and down leave a line for the widget that way, as they would in a form.
    field->EndEditing();
    Move(key_push, true);
  } else if (field && !tab) {
    if (back) ui_.NoteBack();
    ui_.world().Guard(*field, [&] { field->Edit(input, pad_push); });
    // The confirm key in a field that sends nothing goes on to the next one.
    if (confirm && field->submitted.empty() && current_.get() == &field->object()) Cycle(1);
  } else if (const Ref<TextField> idle = FocusedField(); idle && !input.text().empty()) {
    // Typing into a field that has the focus starts editing it with what was typed.
    idle->BeginEditing();
    ui_.world().Guard(*idle, [&] { idle->Edit(input, {}); });
  } else if (confirm) {
    Confirm();
  } else if (back) {
    GoBack();
  } else if (tab) {
    Cycle(input.Held(Key::kLeftShift) || input.Held(Key::kRightShift) ? -1 : 1);
  } else if (const Vec2 push = key_push != Vec2(0) ? key_push : pad_push; push != Vec2(0)) {
    Move(push, shown);
  } else {
    const float pages = input.Pressed(Key::kPageUp) - input.Pressed(Key::kPageDown);
    Scroll(
        {0, input.Axis(PadAxis::kRightY) * kStickScrollSpeed * clock.unscaled_delta + pages * kPageScroll});
  }
  if (pressed_ && !input.Held(Key::kReturn) && !input.Held(Key::kKeypadEnter) && !input.Held(PadButton::kA)) {
    TellTargets(std::exchange(pressed_, nullptr), &PointerTarget::OnKeyUp);
  }
  return confirm || back || tab || key_push != Vec2(0) || pad_push != Vec2(0);
}

Ref<TextField> Focus::FocusedField() const {
  const Ref<TextField> field = current_ && current_->active() ? current_->Get<TextField>() : nullptr;
  return field && field->interactable ? field : nullptr;
}

Ref<TextField> Focus::EditedField() const {
  const Ref<TextField> field = current_ ? current_->Get<TextField>() : nullptr;
  return field && field->editing() ? field : nullptr;
}

void Focus::Set(Ref<Object> object) {
  set_at_ = ++events_;
  parked_ = false;
  if (const Ref<Widget> widget = object ? object->Get<Widget>() : nullptr) widget->focused_at_ = set_at_;
  if (object == current_) return;
  TellTargets(std::exchange(current_, object), &PointerTarget::OnDeselect);
  TellTargets(object, &PointerTarget::OnSelect);
}

void Focus::NoteShown(Widget& widget) { widget.shown_at_ = ++events_; }

bool Focus::CanFocus(const Screen& screen, int index) {
  const Screen::Node& node = screen.nodes[index];
  return node.navigable && node.Usable() && node.alpha > 0 && node.widget->Focusable() &&
         screen.InReach(index);
}

// What has appeared since the focus was last set goes first. Then the widget that had the focus most
// recently, so that closing a dialog leads back to the button that opened it. A back button goes last.
int Focus::BestNewcomer(const Screen& screen) const {
  int best = -1;
  std::tuple<bool, bool, uint64_t, bool> best_rank;
  for (int i = 0; i < static_cast<int>(screen.nodes.size()); ++i) {
    if (!CanFocus(screen, i)) continue;
    const Widget& widget = *screen.nodes[i].widget;
    const Ref<Button> button = widget.Get<Button>();
    const bool leads_on = widget.preferred || !button || !button->back;
    const std::tuple rank(widget.shown_at_ > set_at_, leads_on, widget.focused_at_, widget.preferred);
    if (best >= 0 && rank <= best_rank) continue;
    best = i;
    best_rank = rank;
  }
  return best;
}

int Focus::Settle(const Screen& screen) {
  const int index = screen.Find(current_.get());
  const bool usable = index >= 0 && CanFocus(screen, index);
  if (usable && !parked_) return index;
  const int best = BestNewcomer(screen);
  if (usable && (best < 0 || screen.nodes[best].widget->shown_at_ <= set_at_)) return index;
  if (best >= 0) {
    // Parked there, it is not where the player last was, which a closing dialog leads back to.
    Widget& widget = *screen.nodes[best].widget;
    const uint64_t focused_at = widget.focused_at_;
    Set(screen.nodes[best].rect->object());
    if ((parked_ = !usable)) widget.focused_at_ = focused_at;
  }
  return best;
}

int Focus::Neighbour(const Screen& screen, int from, Vec2 direction) {
  // A list is walked to its end before it is left, although its hidden entries may lie further away.
  constexpr float kLeavingList = 1e4f;
  const int list = screen.ScrollViewAbove(from);
  int best = -1;
  float best_detour = 1e9f;
  for (int i = 0; i < static_cast<int>(screen.nodes.size()); ++i) {
    if (i == from || !screen.nodes[i].widget) continue;
    float detour = Detour(screen.nodes[from].Bounds(), screen.nodes[i].Bounds(), direction);
    if (detour < 0) continue;
    if (screen.ScrollViewAbove(i) != list) {
      if (screen.ScrollViewHiding(i) >= 0) continue;
      if (list >= 0) detour += kLeavingList;
    }
    if (detour >= best_detour || !CanFocus(screen, i)) continue;
    best = i;
    best_detour = detour;
  }
  return best;
}

int Focus::NextInOrder(const Screen& screen, int from, int step) {
  const int count = static_cast<int>(screen.nodes.size());
  int index = from;
  do {
    index = (index + step + count) % count;
  } while (index != from && !CanFocus(screen, index));
  return index;
}

void Focus::MoveTo(const Screen& screen, int index) {
  if (index < 0) return;
  UiRect& rect = *screen.nodes[index].rect;
  for (int view = screen.ScrollViewAbove(index); view >= 0; view = screen.ScrollViewAbove(view)) {
    screen.nodes[view].rect->Get<ScrollView>()->Reveal(rect);
  }
  Set(rect.object());
}

void Focus::Move(Vec2 direction, bool shown) {
  const Screen screen = ui_.Survey();
  const int held = screen.Find(current_.get());
  const bool held_usable = held >= 0 && CanFocus(screen, held);
  const int index = Settle(screen);
  // With nothing to move from on the screen, the first push lands on the widget that takes the focus.
  if (index < 0 || (!shown && !held_usable)) return;
  bool used = false;
  Widget& widget = *screen.nodes[index].widget;
  ui_.world().Guard(widget, [&] { used = widget.OnMove(direction); });
  if (used) return;
  const int next = Neighbour(screen, index, direction);
  // The keys of an open on-screen keyboard hold the focus until it closes.
  const Ref<OnScreenKeyboard> keys = ui_.keyboard();
  if (next >= 0 && keys && keys->Holds(current_) && !keys->Holds(screen.nodes[next].rect->object())) return;
  MoveTo(screen, next);
}

void Focus::Cycle(int step) {
  const Screen screen = ui_.Survey();
  if (const int index = Settle(screen); index >= 0) MoveTo(screen, NextInOrder(screen, index, step));
}

void Focus::Confirm() {
  if (Settle(ui_.Survey()) < 0) return;
  Set(current_);
  pressed_ = current_;
  ui_.NotePress();
  TellTargets(pressed_, &PointerTarget::OnKeyDown);
  TellTargets(pressed_, &PointerTarget::OnClick);
}

void Focus::GoBack() {
  const Screen screen = ui_.Survey();
  for (int i = static_cast<int>(screen.nodes.size()) - 1; i >= 0; --i) {
    const Screen::Node& node = screen.nodes[i];
    const Ref<Button> button = node.navigable && node.Usable() ? node.rect->Get<Button>() : nullptr;
    if (!button || !button->back || !screen.InReach(i)) continue;
    ui_.NoteBack();
    return TellTargets(button->object(), &PointerTarget::OnClick);
  }
}

// Scrolls the list that has the focus in it, or else the topmost one in reach.
void Focus::Scroll(Vec2 units) {
  if (units == Vec2(0)) return;
  const Screen screen = ui_.Survey();
  const int focused = Settle(screen);
  if (focused < 0) return;
  int view = screen.ScrollViewAbove(focused);
  for (int i = static_cast<int>(screen.nodes.size()) - 1; view < 0 && i >= 0; --i) {
    if (screen.nodes[i].rect->Get<ScrollView>() && screen.InReach(i)) view = i;
  }
  if (view >= 0) screen.nodes[view].rect->Get<ScrollView>()->ScrollBy(units);
}

}  // namespace zav
