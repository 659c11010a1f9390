// Commands that start a ride, and ride it.
#include <fmt/format.h>

#include "bike/local_bike.h"
#include "drive/autopilot.h"
#include "drive/command.h"
#include "drive/objects.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "race/selection/menu_race_pick.h"

namespace zav::drive {
namespace {

// A widget that is merely scrolled away counts as offered, since Click scrolls to it.
void ClickWhenOffered(Player& player, const std::string& widget) {
  player.WaitFor("widget \"" + widget + "\"", Player::kDefaultLimit, [&] { return player.CanClick(widget); });
  player.Click(widget);
}

void StartRide(Player& player, Arguments& arguments) {
  const std::string scene = arguments.Take(), tile = "Maps/" + scene;
  // If the tile can be clicked already, the step through RideButton is left out.
  if (!player.CanClick(tile)) ClickWhenOffered(player, "RideButton");
  ClickWhenOffered(player, tile);
  if (Menu_RacePick::ComingFromRace)
    player.Click("Play");  // The first press only takes the last result down.
  player.Click("Play");
  // Play only begins the change of scene, so the continue panel is looked for once the new scene
  // is the active one.
  player.WaitFor("scene " + scene, Player::kDefaultLimit,
                 [&] { return player.world().scenes().active().IsNamed(scene); });
  ClickWhenOffered(player, "ContinuePanel");
}

void SwitchAutopilot(Player& player, Arguments& arguments) {
  if (arguments.TakeOneOf("on off") == "off") return Autopilot::LetGo(player);
  // The lambda owns its Autopilot, which keeps its state from one frame to the next; RunFrame
  // calls it before each frame while it is set. The pace is 1 if none is given.
  player.pilot = [pilot = Autopilot(player, arguments.TakeOr(1.0f))]() mutable { pilot.FollowCourse(); };
}

void RideTo(Player& player, Arguments& arguments) {
  const std::string name = arguments.Take();
  const Ref<Object> goal = FindObject(player.world(), name);
  if (!goal) throw Failure("there is no object \"" + name + "\"");
  // Read once, so a goal that moves afterwards is not followed.
  const Vec3 place = goal->position();
  const float reach = arguments.TakeOr(5.0f);
  Autopilot::LetGo(player);
  Autopilot pilot(player, 1);
  // The condition does the riding as well: WaitFor calls it before each frame, so Approach steers
  // and reports arrival in one call. The limit is 90 s on the game's unscaled clock.
  player.WaitFor("arrival at " + name, 90, [&] { return pilot.Approach(place, reach); });
  Autopilot::LetGo(player);
}

// The bike and its rider as drawn, without the name tag above them.
Bounds BikeBounds(const Object& bike) {
  // Starts empty and grows to take in both corners of each part, so a bike with nothing to draw
  // gives empty bounds, which the callers test for.
  Bounds bounds;
  for (const Ref<MeshRenderer>& part : bike.GetAllInChildren<MeshRenderer>()) {
    // A sprite renderer is also a MeshRenderer, so the search returns it along with the real
    // parts.
    if (dynamic_cast<const SpriteRenderer*>(part.get())) continue;
    const Bounds drawn = part->WorldBounds();
    if (drawn.empty()) continue;
    bounds.Include(drawn.min);
    bounds.Include(drawn.max);
  }
  return bounds;
}

// The last test asks that the centre lie in front of the lens, not just that the box touch the
// view.
bool Sees(const Camera& camera, const Bounds& drawn) {
  return !drawn.empty() && camera.Sees(drawn) && camera.WorldToScreen(drawn.center()).z > 0;
}

void ExpectCameraOutside(const Camera& camera, const Object& bike, const Object& own) {
  const Vec3 eye = camera.object().position();
  const Bounds drawn = BikeBounds(bike);
  // The box is widened by the near clip distance, since a surface nearer than that is cut away.
  // With 0.3 and a box that ends at x = 1.0, an eye at x = 1.2 is still within on that axis; it
  // must be within on all three to fail.
  const Vec3 reach(camera.near_clip);
  if (!drawn.empty() && glm::all(glm::greaterThan(eye, drawn.min - reach)) &&
      glm::all(glm::lessThan(eye, drawn.max + reach)))
    throw Failure(fmt::format("the camera at {} is inside the {} bike at {}; the player's is at {}",
                              Print(eye), &bike == &own ? "player's" : "other", Print(bike.position()),
                              Print(own.position())));
}

struct PlayersView {
  Ref<Object> own;
  Ref<Camera> camera;
};

// Throws instead of returning a null, so callers may use both references without a test.
PlayersView FindPlayersView(World& world) {
  const Ref<Object> own = FindLocalBike(world);
  if (!own) throw Failure("there is no bike of the player's");
  const Ref<Camera> camera = Camera::Main(world);
  if (!camera) throw Failure("there is no main camera");
  return {own, camera};
}

// The player's bike stands apart from every other and the camera is inside none; with "seen", it also sees
// all the others.
void ExpectRidersApart(Player& player, Arguments& arguments) {
  const float apart = arguments.Take<float>();
  const bool seen = arguments.TakeOr(std::string()) == "seen";
  World& world = player.world();
  const auto [own, camera] = FindPlayersView(world);
  int others = 0;
  for (const Ref<Object>& bike : world.FindAllWithTag("Bike")) {
    // Comes before the player's own bike is skipped, because the camera must be outside that one
    // too.
    ExpectCameraOutside(*camera, *bike, *own);
    if (bike == own) continue;
    ++others;
    // Measured between the positions of the two objects, not between their drawn bounds. A gap
    // exactly equal to the wanted distance passes.
    const float gap = Distance(bike->position(), own->position());
    if (gap < apart)
      throw Failure(fmt::format("the bike \"{}\" is {:.1f} m from the player's", bike->name(), gap));
    if (seen && !Sees(*camera, BikeBounds(*bike)))
      throw Failure("the camera does not see the bike \"" + bike->name() + "\"");
  }
  // Without this, a scene with no other rider would pass, as the loop would have found nothing to
  // object to.
  if (others == 0) throw Failure("there is no other bike");
}

// The main camera shows the player's own bike: from outside it, in front of the lens, and drawn.
void ExpectOwnBikeSeen(Player& player, Arguments&) {
  const auto [own, camera] = FindPlayersView(player.world());
  ExpectCameraOutside(*camera, *own, *own);
  const Vec3 eye = camera->object().position();
  if (!Sees(*camera, BikeBounds(*own)))
    throw Failure(fmt::format("the camera at {} does not see the player's bike at {}", Print(eye),
                              Print(own->position())));
  const auto parts = own->GetAllInChildren<MeshRenderer>();
  // Bounds can lie in view while no renderer is visible, so drawing is checked apart; one visible
  // part is enough.
  if (std::ranges::none_of(parts, [](const Ref<MeshRenderer>& part) { return part->IsVisible(); }))
    throw Failure("no part of the player's bike is drawn");
}

// The commands are added while the program's static objects are initialised, before main runs. The
// variable exists only to make that call happen.
[[maybe_unused]] const bool kAdded = AddCommands({
    {"start-ride SCENE", "from the garage: clicks the map's tile, Play and the continue panel", StartRide},
    {"autopilot on [PACE] | off", "rides the map's course with the gamepad; PACE scales its speed",
     SwitchAutopilot},
    {"ride-to OBJECT [REACH]", "rides straight to it with the gamepad, and stops", RideTo},
    {"expect-riders-apart METRES [seen]",
     "fails unless every other bike is at least that far from the player's and the main camera is inside no "
     "bike; with seen, also unless the camera sees every other bike",
     ExpectRidersApart},
    {"expect-own-bike-seen",
     "fails unless the main camera shows the player's bike: from outside it, in its view, and drawn",
     ExpectOwnBikeSeen},
});

}  // namespace
}  // namespace zav::drive
