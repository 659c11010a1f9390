// Commands that start a ride, and ride it.
#include "bike/local_bike.h"
#include "drive/autopilot.h"
#include "drive/command.h"
#include "drive/objects.h"
#include "platform/scene/scenes.h"
#include "race/selection/menu_race_pick.h"

namespace zav::drive {
namespace {

void ClickWhenOffered(Player& player, const std::string& widget) {
  player.WaitFor("widget \"" + widget + "\"", Player::kDefaultLimit, [&] { return player.CanClick(widget); });
  player.Click(widget);
}

void StartRide(Player& player, Arguments& arguments) {
  const std::string scene = arguments.Take(), tile = "Maps/" + scene;
  if (!player.CanClick(tile)) ClickWhenOffered(player, "RideButton");
  ClickWhenOffered(player, tile);
  if (Menu_RacePick::ComingFromRace)
    player.Click("Play");  // The first press only takes the last result down.
  player.Click("Play");
  player.WaitFor("scene " + scene, Player::kDefaultLimit,
                 [&] { return player.world().scenes().active().IsNamed(scene); });
  ClickWhenOffered(player, "ContinuePanel");
}

void SwitchAutopilot(Player& player, Arguments& arguments) {
  if (arguments.TakeOneOf("on off") == "off") return Autopilot::LetGo(player);
  player.pilot = [pilot = Autopilot(player, arguments.TakeOr(1.0f))]() mutable { pilot.FollowCourse(); };
}

void RideTo(Player& player, Arguments& arguments) {
  const std::string name = arguments.Take();
  const Ref<Object> goal = FindObject(player.world(), name);
  if (!goal) throw Failure("there is no object \"" + name + "\"");
  const Vec3 place = goal->position();
  const float reach = arguments.TakeOr(5.0f);
  Autopilot::LetGo(player);
  Autopilot pilot(player, 1);
  player.WaitFor("arrival at " + name, 90, [&] { return pilot.Approach(place, reach); });
  Autopilot::LetGo(player);
}

[[maybe_unused]] const bool kAdded = AddCommands({
    {"start-ride SCENE", "from the garage: clicks the map's tile, Play and the continue panel", StartRide},
    {"autopilot on [PACE] | off", "rides the map's course with the gamepad; PACE scales its speed",
     SwitchAutopilot},
    {"ride-to OBJECT [REACH]", "rides straight to it with the gamepad, and stops", RideTo},
});

}  // namespace
}  // namespace zav::drive
