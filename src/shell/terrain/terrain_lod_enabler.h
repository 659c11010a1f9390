#pragma once

#include "platform/assets/asset.h"
#include "platform/scene/component.h"

namespace zav {

class Template;

// On a map's object "TerrainLods": its one child is the detailed or the light version of the terrain.
class TerrainLodEnabler : public Component {
 public:
  int Quality_Level = 1;
  List<Asset<Template>> Terrains;  // Detailed, then light.

  void UpdateTerrain(int quality);
  void DeleteAllChildren();
  void ClearUnusedAssets();

  void OnCreate() override;
};

}  // namespace zav
