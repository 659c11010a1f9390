/*
 * Applies the stored graphics choices to the terrain on the same object when it is created.
 * ReadPreferences first overrides the fields, then OnCreate copies them to the terrain, switches
 * between its own vegetation and the low-detail trees, and adjusts the relief maps of the listed
 * materials.
 */
#include "platform/scene/describe.h"
#include "platform/terrain/terrain.h"
#include "shell/settings/graphics_keys.h"
#include "shell/settings/preference_codec.h"

namespace zav {
namespace {

constexpr const char* kReliefMaps[] = {"_BumpMap", "_ParallaxMap"};

// Materials outlive scenes, so a map that is taken off is kept on the material under another name.
void ShowRelief(Material& material, bool shown) {
  for (const std::string map : kReliefMaps) {
    // Hiding moves "_BumpMap" to "_BumpMapKept", and showing moves it back.
    const std::string from = shown ? map + "Kept" : map, to = shown ? map : map + "Kept";
    // When the map has already been moved, the source is empty and nothing happens. Without this
    // check a second call would overwrite the kept picture with null.
    if (const Asset<Picture> picture = material.GetPicture(from)) {
      material.SetPicture(to, picture);
      material.SetPicture(from, nullptr);
    }
  }
}

}  // namespace

// Sets how much grass and which trees the terrain beside it shows.
class Terrain_Settings_Device : public Component {
 public:
  int detail_level = 1;  // 0 for the low-detail trees.
  float DetailDistance_Android = 43;
  float DetailDensity_Android = 0.015f;
  float TreeDistance_Android = 400;
  float BillBoardStart_Android = 50;
  float FadeLength_Android = 5;
  int MaxMeshTree_Android = 5;
  List<Asset<Material>> TerrainMats;
  Ref<Object> Low_Detail_Trees_Root;

  void OnCreate() override {
    // Has to come before the copying below, since it changes the fields being copied.
    ReadPreferences();
    Terrain& terrain = *Get<Terrain>();
    terrain.detail_distance = DetailDistance_Android;
    terrain.detail_density = DetailDensity_Android;
    terrain.tree_distance = TreeDistance_Android;
    terrain.far_tree_start = BillBoardStart_Android;
    terrain.tree_fade_length = FadeLength_Android;
    terrain.max_near_trees = MaxMeshTree_Android;
    const bool detailed = detail_level != 0;
    // Exactly one of the two kinds of trees is shown. Without a low-detail root the terrain's
    // vegetation setting is left alone, even at level 0.
    if (Low_Detail_Trees_Root) {
      Low_Detail_Trees_Root->SetActive(!detailed);
      terrain.draw_vegetation = detailed;
    }
    for (const Asset<Material>& material : TerrainMats) ShowRelief(*material, detailed);
  }

 private:
  void ReadPreferences() {
    const Preferences& preferences = Use<Preferences>();
    // A player who never chose keeps the values set on the component.
    if (preferences.Has(graphics_keys::kDetailedTrees)) {
      const bool detailed = PreferenceCodec::GetBool(preferences, graphics_keys::kDetailedTrees);
      detail_level = detailed;
      BillBoardStart_Android = detailed ? 50 : 0;
      FadeLength_Android = detailed ? 5 : 0;
      LogInfo("{}", detailed ? "True" : "False");
    }
    // The fallback of 2 means an unset texture level keeps the grass; a stored 0 or 1 removes it.
    if (preferences.GetInt(graphics_keys::kTextureLevel, 2) <= 1) DetailDensity_Android = 0;
  }
};
ZAV_COMPONENT(Terrain_Settings_Device) {
  ZAV_FIELDS(detail_level, DetailDistance_Android, DetailDensity_Android, TreeDistance_Android,
             BillBoardStart_Android, FadeLength_Android, MaxMeshTree_Android, TerrainMats,
             Low_Detail_Trees_Root);
}

}  // namespace zav
