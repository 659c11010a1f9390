#pragma once

#include <map>

#include "platform/scene/component.h"

namespace zav {

class Material;
class Picture;
class Template;
class Terrain;
class TT_Terrain9Patch;

// The buttons of the second editor scene, "Advance Editor": it opens the level once the editor is ready, and
// test-rides it in "PlayEditorLevel".
class AdvanceTrackEditor : public Component {
 public:
  bool init = false;

  void PlayTestLevel();
  void LoadLevel();

  void OnCreate() override;
  void OnFrame() override;

 private:
  // The version of each patch's editable ground that its plain ground last followed.
  std::map<const TT_Terrain9Patch*, uint32_t> followed_;
};

// Rides the level of "Advance Editor": the ride host waits, switched off, until the map is built.
class AdvanceLevelPlay : public Component {
 public:
  Ref<Object> Engine;
  Ref<zav::Terrain> Terrain;  // Named as the design names it, after its type.
  Asset<Material> TerrainMaterial;
  Asset<Picture> SmoothTexture;
  Ref<Object> Grass_Parent;
  Asset<Template> Grass_Object;
  int myTextureLayer = 0;  // Grass grows where this layer is all there is.

  void BackToEditor();
  void SetGrass(zav::Terrain& terrain);

  void OnCreate() override;

 private:
  void OnLevelLoaded();
};

}  // namespace zav
