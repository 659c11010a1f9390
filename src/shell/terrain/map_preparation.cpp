#include "platform/scene/describe.h"
#include "platform/scene/template.h"
#include "platform/terrain/terrain.h"

// Tools that fill a terrain with objects while a map is being made.
namespace zav {

// Puts a patch of grass wherever one texture is fully painted. The terrain's corner must be at the origin.
class TerrainAutoGrass : public Component {
 public:
  Ref<Terrain> terrain;
  int Packed_in = 4;          // Every how many cells it looks.
  Vec2 Terrain_Size{1.024f};  // Weight cells to a unit.
  int myTextureLayer = 0;
  Ref<Object> Grass_Parent;
  Asset<Template> Grass_Object;
  bool populate = false;  // Asks for it to be done in the next frame.

  void Request() { populate = true; }

  void Populate(Ref<Terrain> Tera) {
    Grass_Parent->DestroyChildren();
    const TerrainData& data = *Tera->data;
    const int step = std::max(Packed_in, 1);
    for (int row = 0; row < data.weight_resolution(); row += step) {
      for (int column = 0; column < data.weight_resolution(); column += step) {
        if (data.Weight(column, row, myTextureLayer) < 1) continue;
        Vec3 place(column / Terrain_Size.y, 0, row / Terrain_Size.x);
        place.y = Tera->SampleHeight(place);
        world().Instantiate(*Grass_Object, {.parent = Grass_Parent, .position = place, .rotation = Quat()});
      }
    }
  }

  void OnFrame() override {
    if (std::exchange(populate, false)) Populate(terrain);
  }
};
ZAV_COMPONENT(TerrainAutoGrass) {
  ZAV_FIELDS(terrain, Packed_in, Terrain_Size, myTextureLayer, Grass_Parent, Grass_Object, populate);
  ZAV_ACTIONS(Request, Populate);
}

// Stands a proxy, for baking light, where the terrain beside it has a tree.
class TerrainLightmapTrees : public Component {
 public:
  Asset<TerrainData> Terda;
  bool Trees_For_Detail = false;  // The proxies keep the trees' own scale.
  Ref<Object> LightMap_Parent;
  Asset<Template> LightMap_Tree;

  void inst() {
    LightMap_Parent = object();
    if (const Ref<Object> old = object().FindChild(kHolderName)) {
      old->SetName("");
      old->Destroy();
    }
    Terda = Get<Terrain>()->data;
    Object& holder = world().Create(kHolderName, object());
    for (const TreeInstance& tree : Terda->trees()) {
      LogInfo("{}", Print(tree.position));
      Object& proxy = world().Instantiate(*LightMap_Tree, {.parent = holder});
      proxy.SetLocalPose(tree.position * Terda->size(), {});
      proxy.SetLocalScale(Vec3(tree.width_scale, tree.height_scale, tree.width_scale) *
                          (Trees_For_Detail ? 1.0f : 6.0f));
    }
  }
  void OnButtonClicked() { inst(); }

  // Hides the proxies.
  void OnStart() {
    if (const Ref<Object> holder = LightMap_Parent ? LightMap_Parent->FindChild(kHolderName) : nullptr)
      holder->SetActive(false);
  }

 private:
  static constexpr const char* kHolderName = "Trees_Lightmap(Clone)";
};
ZAV_COMPONENT(TerrainLightmapTrees) {
  ZAV_FIELDS(Trees_For_Detail, LightMap_Parent, LightMap_Tree);
  ZAV_ACTIONS(inst, OnButtonClicked, OnStart);
}

}  // namespace zav
