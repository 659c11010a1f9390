// The monkey: random presses on whatever the game offers, by seed, that never quit.
#include <cmath>
#include <deque>
#include <map>

#include "bike/ride/ride.h"
#include "drive/command.h"
#include "drive/first_screens.h"
#include "platform/device/device.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scenes.h"
#include "platform/ui/inspection.h"
#include "platform/ui/ui.h"
#include "platform/ui/widgets/button.h"
#include "shell/loading/load_un_load.h"

namespace zav::drive {
namespace {

constexpr float kLeaveLimit = 90;  // Seconds for the way back to the garage.
constexpr int kFingers = 3;
constexpr size_t kHistory = 40;  // Steps told of a failure.

constexpr Key kKeys[] = {Key::kW,        Key::kA,    Key::kS,         Key::kD,           Key::kUp,
                         Key::kDown,     Key::kLeft, Key::kRight,     Key::kSpace,       Key::kLeftShift,
                         Key::kLeftCtrl, Key::kC,    Key::kG,         Key::kV,           Key::kEscape,
                         Key::kReturn,   Key::kTab,  Key::kBackspace, Key::kBackQuote,   Key::kF1,
                         Key::kF12,      Key::k1,    Key::kQ,         Key::kKeypadEnter, Key::kPageDown};
constexpr const char* kTexts[] = {"a", "Zé", "12", " ", "ﾟ", "\"<&>", "x"};

// Whether pressing it ends the application, in any language. The garage's own Quit only opens the goodbye
// screen.
bool Quits(const Ref<Object>& object) {
  const Ref<Button> button = object ? object->Get<Button>() : nullptr;
  if (!button) return false;
  const std::string actions = button->click.Print();
  if (actions.find("QuitApp") != actions.npos) return true;  // Also QuitApplication.
  return object->name().find("Quit") != std::string::npos && actions.find("QuitGame") == actions.npos;
}

bool Finite(Vec3 value) { return std::isfinite(value.x + value.y + value.z); }

class Monkey {
 public:
  Monkey(Player& player, uint64_t seed) : player_(player), random_(seed * 2 + 1) {}

  void Play(int count) {
    const std::string start = world().scenes().active().name();
    const bool from_ride = !world().scenes().active().IsNamed(kGarageScene);
    for (done_ = 0; done_ < count; ++done_) {
      try {
        Act();
        CheckNumbers();
        if (from_ride && AtHome()) ReturnTo(start);
      } catch (const Failure& failure) {
        throw Failure(fmt::format("{}, at step {} in {}; the steps before:\n{}", failure.what(), done_ + 1,
                                  world().scenes().active().name(), History()));
      }
      Remember();
      ++steps_in_[world().scenes().active().name()];
    }
    std::string tally;
    for (const auto& [scene, steps] : steps_in_) tally += fmt::format(" {} {}", scene, steps);
    fmt::print("monkey: {} steps from {}, by scene:{}; {} returns to it\n", count, start, tally, returns_);
    LetGo();
    try {
      GoBackToGarage();
    } catch (const Failure& failure) {
      throw Failure(fmt::format("{}; the last steps:\n{}", failure.what(), History()));
    }
  }

 private:
  World& world() { return player_.world(); }
  Vec2 screen() { return world().Use<Device>().screen_size; }
  void Remember() {
    history_.push_back(fmt::format("    {}: {} in {}", done_ + 1, last_, world().scenes().active().name()));
    if (history_.size() > kHistory) history_.pop_front();
  }
  std::string History() const {
    std::string text;
    for (const std::string& line : history_) text += line + "\n";
    return text + "    now: " + last_;
  }
  int Pick(int end) { return random_.Int(0, end); }
  bool Chance(float share) { return random_.Value() < share; }

  // Kept away from the widgets that would end the game.
  std::vector<Rect> QuittingAreas() {
    std::vector<Rect> areas;
    for (const ClickPoint& point : AllClickPoints(world())) {
      if (Quits(point.object)) areas.push_back(point.bounds);
    }
    return areas;
  }
  std::optional<Vec2> SafePoint(Vec2 point) {
    for (const Rect& area : QuittingAreas()) {
      if (area.Contains(point)) return std::nullopt;
    }
    return point;
  }
  Vec2 AnyPoint() { return Vec2(random_.Value(), random_.Value()) * screen(); }
  // A control, most often, else anywhere.
  std::optional<Vec2> Target() {
    std::vector<ClickPoint> points = AllClickPoints(world());
    std::erase_if(points, [](const ClickPoint& point) { return Quits(point.object); });
    if (points.empty() || Chance(0.2f)) return SafePoint(AnyPoint());
    const ClickPoint& point = points[Pick(static_cast<int>(points.size()))];
    last_ = "a press on " + point.name;
    return point.point;
  }

  void Act() {
    last_.clear();
    const int kind = Pick(100);
    if (kind < 40)
      Click();
    else if (kind < 60)
      UseKey();
    else if (kind < 75)
      UsePad();
    else if (kind < 88)
      UseTouch();
    else if (kind < 93)
      UseWheel();
    else if (kind < 96)
      player_.Post(TextEvent{kTexts[Pick(std::size(kTexts))]}), last_ = "typing";
    else
      last_ = "a wait";
    if (last_.empty()) last_ = "nothing";
    player_.Wait(Chance(0.1f) ? random_.Range(0.5f, 3) : random_.Range(0, 0.3f));
  }

  void Click() {
    const std::optional<Vec2> place = Target();
    if (!place) return;
    if (last_.empty()) last_ = fmt::format("a click at {},{}", place->x, place->y);
    player_.Post(MouseMoveEvent{*place});
    if (!SafePoint(*place)) return;  // The screen has changed.
    player_.Post(MouseButtonEvent{MouseButton::kLeft, true});
    Vec2 up = *place;
    if (Chance(0.2f)) up += Vec2(random_.Range(-200, 200), random_.Range(-200, 200));
    if (!SafePoint(up)) up = *place;
    player_.Post(MouseMoveEvent{up});
    player_.Post(MouseButtonEvent{MouseButton::kLeft, false});
  }

  // Return and the like press the focused widget, or the one that the focus would settle on.
  bool FocusMayQuit() {
    const Ref<Object> focused = world().Use<Ui>().Selected();
    return !focused || Quits(focused);
  }
  bool WouldQuit(Key key) {
    return (key == Key::kReturn || key == Key::kSpace || key == Key::kKeypadEnter) && FocusMayQuit();
  }
  void UseKey() {
    const Key key = kKeys[Pick(std::size(kKeys))];
    if (WouldQuit(key)) return;
    const bool down = held_keys_.contains(key) ? false : Chance(0.8f);
    last_ = fmt::format("the key {} {}", Print(key), down ? "down" : "up");
    player_.Post(KeyEvent{key, down});
    if (down && Chance(0.6f)) {
      player_.RunFrames(1 + Pick(4));
      player_.Post(KeyEvent{key, false});
    } else if (down) {
      held_keys_.insert(key);
    } else {
      held_keys_.erase(key);
    }
  }

  void UsePad() {
    const int kind = Pick(20);
    if (kind == 0) {
      player_.pad_plugged = !player_.pad_plugged;
      last_ = player_.pad_plugged ? "plugging the pad in" : "pulling the pad out";
      return player_.Post(PadPlugEvent{0, player_.pad_plugged});
    }
    if (kind < 8) {
      const auto axis = static_cast<PadAxis>(Pick(kPadAxisCount));
      const bool trigger = axis == PadAxis::kLeftTrigger || axis == PadAxis::kRightTrigger;
      const float value = Chance(0.3f) ? 0 : random_.Range(trigger ? 0 : -1, 1);
      last_ = fmt::format("the pad's axis {} at {}", static_cast<int>(axis), value);
      return player_.PostPad(PadAxisEvent{0, axis, value}), player_.RunFrames();
    }
    const auto button = static_cast<PadButton>(Pick(kPadButtonCount));
    if (button == PadButton::kA && FocusMayQuit()) return;
    last_ = fmt::format("the pad's button {}", static_cast<int>(button));
    player_.PostPad(PadButtonEvent{0, button, true});
    player_.RunFrames(1 + Pick(6));
    player_.PostPad(PadButtonEvent{0, button, false});
    player_.RunFrames();
  }

  void UseTouch() {
    const int finger = Pick(kFingers);
    const auto down = std::ranges::find(player_.input().touches(), finger, &Touch::id);
    if (down != player_.input().touches().end()) {
      if (Chance(0.5f)) {
        last_ = "lifting a finger";
        return player_.Post(TouchEvent{finger, down->position, false});
      }
      const std::optional<Vec2> to =
          SafePoint(down->position + Vec2(random_.Range(-300, 300), random_.Range(-300, 300)));
      if (!to) return;
      last_ = "moving a finger";
      return player_.Post(TouchEvent{finger, *to, true});
    }
    const std::optional<Vec2> place = Target();
    if (!place) return;
    if (last_.empty()) last_ = fmt::format("a touch at {},{}", place->x, place->y);
    player_.Post(TouchEvent{finger, *place, true});
    if (Chance(0.6f)) {
      player_.RunFrames(1 + Pick(3));
      player_.Post(TouchEvent{finger, *place, false});
    }
  }

  void UseWheel() {
    const Vec2 place = AnyPoint();
    last_ = "turning the wheel";
    player_.Post(MouseMoveEvent{place});
    player_.Post(WheelEvent{{0, static_cast<float>(Pick(7) - 3)}});
  }

  void CheckNumbers() {
    for (const Ref<RigidBody>& body : world().FindAll<RigidBody>()) {
      if (!Finite(body->object().position()) || !Finite(body->velocity()))
        throw Failure(fmt::format("the place or speed of {} is not a number", body->object().Path()));
    }
    for (const Ref<Ride>& ride : world().FindAll<Ride>()) {
      if (!std::isfinite(ride->kmh + ride->Engine_Rpm))
        throw Failure("the bike's speed or revs are not a number");
    }
  }

  // As a player would, once done.
  void LetGo() {
    for (const Key key : std::exchange(held_keys_, {})) player_.input().Post(KeyEvent{key, false});
    for (const Touch& touch : std::vector(player_.input().touches()))
      player_.input().Post(TouchEvent{touch.id, touch.position, false});
    if (player_.pad_plugged) {
      for (size_t axis = 0; axis < kPadAxisCount; ++axis)
        player_.input().Post(PadAxisEvent{0, static_cast<PadAxis>(axis), 0});
    }
    player_.RunFrames(2);
  }

  // A run that began in a ride spends its time there: back in the garage, it rides the same map again, as a
  // player would, so the garage's own controls are still pressed on the way.
  void ReturnTo(const std::string& scene) {
    LetGo();
    last_ = "riding " + scene + " again";
    RunCommand(player_, {"start-ride", scene});
    ++returns_;
  }

  bool AtHome() {
    return world().scenes().active().IsNamed(kGarageScene) && !world().Find("LoadUI") &&
           player_.CanClick("RideButton");
  }
  // A screen that asks for a new start offers nothing else.
  bool OnlyQuitting() {
    const std::vector<ClickPoint> points = AllClickPoints(world());
    return !points.empty() &&
           std::ranges::all_of(points, [](const ClickPoint& point) { return Quits(point.object); });
  }
  // Escape, and the way out of a ride, lead home from every screen.
  void GoBackToGarage() {
    const double end = world().clock().unscaled_time + kLeaveLimit;
    int tries = 0;
    while (!AtHome() && !OnlyQuitting()) {
      if (world().clock().unscaled_time > end) {
        std::string shown;
        for (const std::string& text : VisibleTexts(world())) shown += " \"" + text + "\"";
        throw Failure(fmt::format(
            "no way back to the garage from {}, which shows{}; the pause menu's Garage: {}",
            world().scenes().active().name(), shown, FindClickPoint(world(), "MainMenuPanel/Garage").reason));
      }
      bool clicked = false;
      for (const char* way : {"MainMenuPanel/Garage", "Back to the garage", "LeaveReplay"}) {
        if (!clicked && player_.CanClick(way)) player_.Click(way), clicked = true;
      }
      if (!clicked && ++tries % 3 == 0) {
        // A question that Escape does not answer, such as a consent: any answer will do.
        AnswerWhatIsAsked(player_);
        Click();
      } else if (!clicked) {
        player_.Post(KeyEvent{Key::kEscape, true});
        player_.Post(KeyEvent{Key::kEscape, false});
      }
      player_.Wait(1);
    }
  }

  Player& player_;
  Random random_;
  int done_ = 0;
  std::string last_;
  std::set<Key> held_keys_;
  std::deque<std::string> history_;
  std::map<std::string, int> steps_in_;
  int returns_ = 0;
};

void RunMonkey(Player& player, Arguments& arguments) {
  const int count = arguments.Take<int>();
  Monkey(player, arguments.TakeOr(1)).Play(count);
}

[[maybe_unused]] const bool kAdded = AddCommands({
    {"monkey COUNT [SEED]",
     "presses at random on controls, keys, the gamepad and the touch screen, never quitting; one that starts "
     "in a ride rides that map again whenever it lands in the garage; fails on a number that is not one, and "
     "then on a screen from which Escape and the ride's way out lead not home",
     RunMonkey},
});

}  // namespace
}  // namespace zav::drive
