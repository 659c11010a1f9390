#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace zav {

class Material;
class Picture;
class Template;
class Terrain;

// Loads the level that the level file names into the scene of `scene_object`, for riding: without its
// editing, and with a log line when there is none; then calls `p_onLoaded`. The file is read in the
// background, and the ride host brings no bike until the level is there. The object carries the terrain
// configuration, and the load ends with it.
void LoadLevelForRide(Component& scene_object, std::function<void()> p_onLoaded);

// Rides the editor level named by the level file: loads it without its editing, puts the bike on the map's
// spawn point, and readies the terrain for ruts.
class ExampleGame_Game : public Component {
 public:
  int TERRAIN_LAYER = 28;
  Ref<Object> PLAYER;
  bool FindPlayer = false;
  bool TerrainSmooth = false;
  Ref<Terrain> TerrainSelection;
  Ref<Object> goPlayerStart;
  Asset<Material> TerrainMaterial;
  Asset<Picture> SmoothTexture;  // The brush that smooths the ridden ground.
  List<std::string> Replacable_Item_Name;
  List<Asset<Template>> Replace_Item_With;
  Ref<Object> spawnpoint_inst;

  // Back to the editor, with the level.
  void LateLoadEditor();

  void OnCreate() override;
  void OnFrame() override;

 private:
  void OnLevelLoaded();
  void PlaceBike();
  void PrepareTerrain();
  Routine BackToEditor();
};

}  // namespace zav
