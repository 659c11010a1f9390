// Suit, helmet, bike-skin and engine-sound mods: what their buttons do.
#include <filesystem>

#include "garage/catalogue/motocross_garage.h"
#include "garage/jersey/load_body_render.h"
#include "garage/jersey/load_jersey.h"
#include "mods/mod_manager.h"
#include "platform/assets/image.h"
#include "platform/assets/resources.h"
#include "platform/render/material.h"
#include "platform/render/picture.h"
#include "platform/storage/preferences.h"
#include "platform/ui/widgets/button.h"

namespace zav {
namespace fs = std::filesystem;
namespace {

// The largest width and height at which gear pictures are kept.
constexpr int kGearPixels = 512;

// "12/Red Suit/gear_suit" names "Red Suit".
std::string ContentOf(const std::string& p) {
  // In the example the slashes are at 2 and 11, so 8 characters from position 3 are taken. A text
  // with fewer than two slashes comes back whole.
  const size_t first = p.find('/');
  const size_t last = p.rfind('/');
  return first == std::string::npos || last == first ? p : p.substr(first + 1, last - first - 1);
}

void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// Null when the file cannot be read or decoded. One side over the limit is enough for resizing: at
// 512 by 512, a 1024 by 256 picture is resized and a 256 by 512 one stays as it is.
Asset<Picture> ModManager::LoadPNG(const std::string& path, int width, int height) const {
  const std::optional<std::string> bytes = ReadWholeFile(path);
  std::optional<Image> image = bytes ? DecodeImage(*bytes) : std::nullopt;
  if (!image) return nullptr;
  if (image->width > width || image->height > height) *image = image->Resized(width, height);
  return MakeAsset<Picture>(std::move(*image));
}

// `p` is relative to the install root and has no extension: "12/Red Suit/gear_suit" stands for
// gear_suit.png and the optional gear_suit_normal.png in that folder. The path and the pick are
// saved together, since the pick only says that a mod is worn and the path says which one. The
// garage must be on the same object as this manager.
void ModManager::LoadSkin(const std::string& p) {
  MotocrossGarage& garage = *Get<MotocrossGarage>();
  Preferences& preferences = Use<Preferences>();
  preferences.SetText("Mod_Suit_Path", p);
  garage.suit_select = MotocrossGarage::kModPick;
  preferences.SetInt("Rider_Suit", MotocrossGarage::kModPick);
  preferences.Save();
  const std::string file = InstallRoot() + "/" + p;
  garage.SuitMaterial->SetPicture("_MainTex", LoadPNG(file + ".png", kGearPixels, kGearPixels));
  // Looked up first because LoadPNG answers a missing file with null, which would otherwise be set
  // as the picture.
  if (fs::exists(file + "_normal.png"))
    garage.RiderMaterialRender->SetPicture("Extra_normal",
                                           LoadPNG(file + "_normal.png", kGearPixels, kGearPixels));
  // Both updates come after the new pictures are set; run earlier, they would still meet the old
  // ones.
  garage.Rider_R_Jersey_Script->UpdateTextureFunc();
  garage.LoadBody_Script->UpdateTextureFunc();
  NotificationPop(ContentOf(p) + " Mod Loaded!");
}

void ModManager::LoadHelmet(const std::string& p) {
  MotocrossGarage& garage = *Get<MotocrossGarage>();
  Preferences& preferences = Use<Preferences>();
  preferences.SetText("Mod_Helmet_Path", p);
  // The painted helmet is the one that wears a picture.
  garage.HelmetSelect(0);
  // Set after HelmetSelect(0), so that the mod pick is what remains, whatever pick that call
  // makes.
  garage.helmet_select = MotocrossGarage::kModPick;
  preferences.SetInt("Rider_Helmet", MotocrossGarage::kModPick);
  preferences.Save();
  const std::string file = InstallRoot() + "/" + p;
  garage.HelmetMaterial->SetPicture("_MainTex", LoadPNG(file + ".png", kGearPixels, kGearPixels));
  if (fs::exists(file + "_normal.png"))
    garage.HelmetMaterial->SetPicture("_BumpMap", LoadPNG(file + "_normal.png", kGearPixels, kGearPixels));
  NotificationPop(ContentOf(p) + " Mod Loaded!");
}

void ModManager::LoadBikeSkin(const std::string& p) {
  MotocrossGarage& garage = *Get<MotocrossGarage>();
  Preferences& preferences = Use<Preferences>();
  preferences.SetText("Mod_bikeskin_Path", p);
  garage.skin_select = MotocrossGarage::kModPick;
  preferences.Save();
  const std::string file = InstallRoot() + "/" + p + ".png";
  // The bike's paint is drawn through the garage's material and the one that the plate camera sees.
  for (const Asset<Material>& material :
       {garage.BikeGarageMaterial, garage.Bike_Rendering_Material, garage.BikeMaterial,
        garage.BikeBodyAluminiumMaterial, garage.BikeBodyPlasticMaterial, garage.BikeBodyRubberMaterial}) {
    // Materials that are not assigned are passed over. LoadPNG runs once per material, so each
    // gets a picture of its own.
    if (material) material->SetPicture("_MainTex", LoadPNG(file, kGearPixels, kGearPixels));
  }
  garage.LoadBody_Script->UpdateTextureFunc();
  NotificationPop(ContentOf(p) + " Mod Loaded!");
}

// Plays and loads nothing itself: it stores the path under the bike's own key, "bike1_modpath" for
// "bike1". There is one key per bike, so a second sound mod replaces the first. The two buttons
// then swap, leaving only the one that undoes this.
void ModManager::SoundMod(const std::string& bike, const std::string& path, Ref<Object> apply,
                          Ref<Object> remove) {
  NotificationPop(fs::path(path).filename().string() + " Mod Loaded!");
  Preferences& preferences = Use<Preferences>();
  preferences.SetText(bike + "_modpath", path);
  preferences.Save();
  Show(apply, false);
  Show(remove, true);
}

// The mirror of SoundMod. Deleting the key, rather than storing an empty path, leaves no entry for
// the bike; `path` serves only the message.
void ModManager::RemoveSoundMod(const std::string& bike, const std::string& path, Ref<Object> apply,
                                Ref<Object> remove) {
  NotificationPop(fs::path(path).filename().string() + " Mod Disabled!");
  Preferences& preferences = Use<Preferences>();
  preferences.Delete(bike + "_modpath");
  preferences.Save();
  Show(apply, true);
  Show(remove, false);
}

}  // namespace zav
