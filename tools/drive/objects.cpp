/*
 * Turns the names that a script writes into scene objects, and reads their values as text.
 * FindObject tries a whole name first and then peels a path apart from its end, down to a start
 * that FindStart resolves. ReadField splits the type off what is asked and hands the rest to the
 * object's own fields, the paint lookup or a component. An object that is not found comes back
 * null, while a component type that is not there throws Failure.
 */
#include "drive/objects.h"

#include <map>

#include "drive/player.h"
#include "platform/scene/codecs.h"

#include "bike/local_bike.h"
#include "multiplayer/binding/player_beh.h"
#include "platform/render/mesh_renderer.h"

namespace zav::drive {
namespace {

Ref<Object> FindStart(World& world, std::string_view name) {
  if (name == "@bike") {
    // During a replay the player's bike is not local.
    const Ref<Object> local = FindLocalBike(world);
    return local ? local : world.FindWithTag("Bike");  // Also while a replay has it.
  }
  if (name == "@copy") {
    // Another rider's bike, as this game shows it.
    for (const Ref<Object>& bike : world.FindAllWithTag("Bike")) {
      // A tagged bike without a PlayerBeh is passed over, as is one that this game owns.
      const Ref<PlayerBeh> player = bike->Get<PlayerBeh>();
      if (player && !player->owned) return bike;
    }
    return nullptr;
  }
  // The walk through the roots also reaches hidden objects, so it comes second; an active object
  // then wins over a hidden namesake.
  if (const Ref<Object> active = world.Find(name)) return active;
  for (Object* root : world.Roots()) {
    if (const Ref<Object> hidden = root->name() == name ? root : root->FindDescendant(name)) return hidden;
  }
  return nullptr;
}

std::string OwnField(const Object& object, std::string_view name) {
  if (name == "position") return Print(object.position());
  if (name == "local_position") return Print(object.local_position());
  if (name == "rotation") return Print(object.euler());
  if (name == "up") return Print(object.up());
  if (name == "forward") return Print(object.forward());
  if (name == "scale") return Print(object.local_scale());
  if (name == "active") return Print(object.active());
  if (name == "name") return object.name();
  if (name == "children") return Print(object.ChildCount());
  throw Failure(
      "an object has position, local_position, rotation, up, forward, scale, active, name and children");
}

// The name of the picture that the bike's renderers really draw on that part, from whichever material they
// hold, shared or their own.
std::string PaintOf(Object& bike, std::string_view part) {
  static const std::map<std::string_view, std::string_view> kMaterials = {
      {"bike", "Body"}, {"suit", "Suit"}, {"helmet", "Helmet"}, {"goggles", "Goggles"}};
  const auto material = kMaterials.find(part);
  if (material == kMaterials.end()) throw Failure("paint is of the bike, suit, helmet or goggles");
  for (const Ref<MeshRenderer>& renderer : bike.GetAllInChildren<MeshRenderer>()) {
    for (const Asset<Material>& worn : renderer->materials) {
      // The first material of that name decides. If it has no picture the answer is "none", and no
      // later renderer is asked.
      if (!worn || worn->name != material->second) continue;
      const Asset<Picture> picture = worn->GetPicture("_BaseMap");
      return picture && !picture->name.empty() ? picture->name : "none";
    }
  }
  return "none";
}

}  // namespace

Ref<Object> FindObject(World& world, const std::string& name) {
  if (const Ref<Object> exact = world.Find(name)) return exact;
  // Placed editor objects carry their template's path, slashes and all, as their name.
  for (Object* root : world.Roots())
    if (root->name() == name) return Ref<Object>(*root);
  const size_t slash = name.rfind('/');
  if (slash == name.npos) return FindStart(world, name);
  // "@bike/Body/Wheel" is cut at its last slash, so this finds "@bike/Body", which in turn finds
  // "@bike" through FindStart; "Body" and then "Wheel" are looked up below it on the way back. A
  // null at one step makes the whole path null.
  const Ref<Object> above = FindObject(world, name.substr(0, slash));
  return above ? above->FindDescendant(name.substr(slash + 1)) : nullptr;
}

std::string ReadField(Object& object, const std::string& what) {
  const auto [type_name, path] = codecs::SplitPath(what);
  if (type_name == "Object") {
    const auto [name, number] = codecs::SplitPath(path);
    return codecs::PickNumber(OwnField(object, name), number);
  }
  if (type_name == "Paint") return PaintOf(object, path);
  // Hidden children count too, and the first component whose type name is equal answers for the
  // object.
  for (const Ref<Component>& component : object.GetAllInChildren<Component>(Search::kHiddenToo)) {
    if (component->type().name != type_name) continue;
    return path == "enabled" ? Print(component->enabled()) : component->type().Print(component.get(), path);
  }
  throw Failure(fmt::format("\"{}\" has no {}", object.Path(), type_name));
}

}  // namespace zav::drive
