/*
 * Reads the names of the pictures on the shared materials for the owner, and puts pictures with
 * those names on a copy's own materials for everyone else. Only names pass between the two, so a
 * picture has to be among the resources of the device that paints. A name goes through PlainName
 * before Find joins it to a folder, and Paint then walks the bike's renderers.
 */
#include "multiplayer/binding/bike_paint.h"

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/picture.h"
#include "platform/scene/world.h"
#include "platform/storage/preferences.h"

namespace zav::BikePaint {
namespace {

std::optional<std::string> PictureName(World& world, const std::string& material) {
  const Asset<Material> shared = world.resources().Find<Material>(material);
  const Asset<Picture> picture = shared ? shared->GetPicture("_BaseMap") : nullptr;
  if (!picture) return std::nullopt;
  return picture->name;
}

// The name is joined to a folder path, so separators and ".." are refused: "Red_01" passes,
// "../Red_01" does not.
bool PlainName(const std::string& name) {
  return !name.empty() && name.find('/') == name.npos && name.find('\\') == name.npos &&
         name.find("..") == name.npos;
}

Asset<Picture> Find(World& world, const std::string& name, std::initializer_list<const char*> folders) {
  if (!PlainName(name)) return nullptr;
  // Folders are tried in the order given and the first hit wins, so a bike picture present in both
  // folders comes from Main.
  for (const char* folder : folders)
    if (Asset<Picture> picture = world.resources().Find<Picture>(folder + name)) return picture;
  LogWarning("LoadTextureCached: Texture not found at {}", name);
  return nullptr;
}

// Every material of the bike's renderers that is a copy of the shared one of that name.
void Paint(Object& bike, std::string_view material, const Asset<Picture>& picture) {
  for (const Ref<MeshRenderer>& renderer : bike.GetAllInChildren<MeshRenderer>(Search::kHiddenToo)) {
    for (int i = 0; i < renderer->materials.Count(); ++i) {
      const Asset<Material> shared = renderer->material(i);
      // OwnMaterial is called only after the name has matched, so that the other slots keep
      // sharing their material.
      if (shared && shared->name == material) renderer->OwnMaterial(i)->SetPicture("_BaseMap", picture);
    }
  }
}

}  // namespace

Names OwnersNames(World& world) {
  Preferences& preferences = world.Use<Preferences>();
  return {.bike = PictureName(world, "Materials/Bike/Body"),
          .suit = PictureName(world, "Materials/Rider/Suit"),
          .helmet = PictureName(world, "Materials/Rider/Helmet"),
          .goggles = PictureName(world, "Materials/Rider/Goggles"),
          .helmet_id = preferences.GetInt("Rider_Helmet")};
}

void PaintBikeAndSuit(Object& bike, const std::string& bike_tx, const std::string& suit_tx) {
  World& world = bike.world();
  // An empty name stands for a picture that the owner did not name; the part then keeps what it
  // wears.
  if (!bike_tx.empty())
    Paint(bike, "Body", Find(world, bike_tx, {"Textures/Bikes/Main/", "Textures/Bikes/Skins/"}));
  if (!suit_tx.empty()) Paint(bike, "Suit", Find(world, suit_tx, {"Textures/Gear/Suits/"}));
}

void PaintHelmet(Object& bike, const std::string& helmet_tx, const std::string& goggles_tx) {
  World& world = bike.world();
  if (!helmet_tx.empty()) Paint(bike, "Helmet", Find(world, helmet_tx, {"Textures/Gear/Helmets/"}));
  if (!goggles_tx.empty()) Paint(bike, "Goggles", Find(world, goggles_tx, {"Textures/Gear/Goggles/"}));
}

}  // namespace zav::BikePaint
