/*
 * Moves a level between the scene and its byte blocks. Saving gathers the terrain, the placed
 * objects and the snap links into records and hands them to the block writers. Loading reads the
 * whole block first, then replaces the terrain, hands over the snap links and makes the objects
 * one by one, either at once or through the streaming manager. An object's name carries its
 * resource path from load to save, and special names keep objects on their way out from being
 * saved. A bad object is logged and reported in its own entry, without stopping the others.
 */
#include "editor/level_editor/save/le_save_load.h"

#include <algorithm>
#include <ranges>

#include "editor/level_editor/le_config_terrain.h"
#include "editor/level_editor/objects/le_gui3d_object.h"
#include "editor/level_editor/objects/le_object.h"
#include "editor/level_editor/streaming/ls_level_streaming.h"
#include "editor/level_editor/terrain/le_logic_terrain.h"
#include "platform/assets/image.h"
#include "platform/assets/markup.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/picture.h"
#include "platform/scene/template.h"
#include "platform/terrain/terrain.h"

namespace zav {
namespace {

// Given to an object just before it is destroyed, so that LevelObjects passes over it.
constexpr const char* kDuplicateName = "duplicate";

LE_TerrainBlock TerrainToBlock(const TerrainData& data, const LE_ConfigTerrain& config) {
  LE_TerrainBlock block;
  block.m_heightmapResolution = data.resolution();
  block.m_size = data.size();
  block.m_heights = data.heights();
  block.m_alphamapResolution = block.m_alphamapWidth = block.m_alphamapHeight = data.weight_resolution();
  for (const TerrainLayer& layer : data.layers()) {
    const int index = config.IndexOf(layer);
    if (index < 0) {
      LogError(
          "LE_SaveLoad: SaveTerrainAlphamaps: terrain uses a texture that is not contained in the texture "
          "array "
          "passed to SaveCurrentLevelDataToByteArray! The texture '{}' coult not be indexed and will not be "
          "loaded correctly!",
          layer.color.r);
    }
    // A texture that was not found is pushed too, with its negative index: the weights hold a
    // value for every layer, and a missing entry would shift those after it.
    block.m_layerTextures.push_back(index);
  }
  // The whole weight map, from corner 0, 0 over its full side.
  const int side = data.weight_resolution();
  block.m_weights = data.GetWeights({0, 0, side, side}).values;
  return block;
}

// Rebuilds terrain data from a block that ReadTerrain has checked; the sample values are handed
// over as they are and rely on its sizes being right.
Asset<TerrainData> BlockToTerrain(const LE_TerrainBlock& block, const LE_ConfigTerrain& config) {
  std::vector<TerrainLayer> layers;
  for (const int index : block.m_layerTextures) {
    if (index == -1) {
      LogError(
          "LE_SaveLoad: LoadTerrainAlphamaps: terrain used a texture that was not contained in the texture "
          "array "
          "passed to SaveCurrentLevelDataToByteArray! A texture coult not be indexed when the level was "
          "saved "
          "and will not be loaded!");
    } else if (!config.m_terrainTextures.Has(index)) {
      LogError(
          "LE_SaveLoad: LoadTerrainAlphamaps: the passed texture set seems to differ from the texture set "
          "passed to SaveCurrentLevelDataToByteArray! Texture index '{}' is out of bounds! Texture will not "
          "be "
          "loaded!",
          index);
    }
    // Done for a bad index as well, so that there are as many layers as the weights were saved
    // with. With three saved layers and one dropped, the block below would be sized for two but
    // filled with values for three.
    layers.push_back(config.LayerOf(index));
  }
  const int side = block.m_alphamapWidth, resolution = block.m_heightmapResolution;
  auto data = MakeAsset<TerrainData>(resolution, block.m_size, side, layers);
  SampleBlock heights(resolution, resolution);
  heights.values = block.m_heights;
  data->SetHeights(0, 0, heights);
  SampleBlock weights(side, side, static_cast<int>(layers.size()));
  weights.values = block.m_weights;
  data->SetWeights(0, 0, weights);
  return data;
}

// The name is saved as the resource path, so a placed object that is renamed can no longer be
// found again on loading.
LE_ObjectBlock ObjectToBlock(const LE_Object& placed) {
  const Object& object = placed.object();
  return {.m_UID = placed.m_UID,
          .m_resourcePath = object.name(),
          .m_position = object.position(),
          .m_rotation = object.rotation(),
          .m_scale = object.local_scale(),
          .m_isRigidbodySleepingStart = placed.m_isRigidbodySleepingStart,
          .m_isWithColorProperty = placed.m_isWithColorProperty,
          .m_color = placed.m_color,
          .m_variationIndex = placed.m_variationsDefaultIndex};
}

LE_SaveLoadData::ObjectData Failed(std::string error) {
  return {.m_loadResult = LE_SaveLoadData::ObjectData::ERROR, .m_error = std::move(error)};
}

Asset<Template> FindTemplate(World& world, const std::string& path) {
  // The path comes from the level's bytes, so its form is checked before it is looked up.
  if (!LE_SaveLoad::IsObjectResourcePath(path)) return nullptr;
  try {
    return world.resources().Find<Template>(path);
  } catch (const std::exception& error) {
    // A lookup that throws costs this one object; the rest of the level still loads.
    LogError("LE_SaveLoad: LoadLE_Object: resource path '{}' is not valid! {}", path, error.what());
    return nullptr;
  }
}

// A template that streams is registered with the streaming manager, to be made when the camera comes near.
std::optional<LE_SaveLoadData::ObjectData> Stream(World& world, const Template& original,
                                                  const LE_ObjectBlock& saved, int version, bool in_editor) {
  // The settings are read from the template's markup, so whether it streams is known without
  // making a copy. Nothing returned means that LoadObject makes the object right away.
  const Markup* rules = original.root().Child("LE_Object");
  if (!rules || !rules->Get("m_isLevelStreaming", false)) return std::nullopt;
  const Ref<Camera> camera = Camera::Main(world);
  // The editor has distances of its own, 200 by default for making and destroying alike, against
  // 100 in a ride.
  const float spawn = rules->Get(
      in_editor ? "m_levelStreamingInstantiateDistanceInEditor" : "m_levelStreamingInstantiateDistance",
      in_editor ? 200.0f : 100.0f);
  const float despawn =
      rules->Get(in_editor ? "m_levelStreamingDestroyDistanceInEditor" : "m_levelStreamingDestroyDistance",
                 in_editor ? 200.0f : 100.0f);
  const int frequency = rules->Get("m_levelStreamingUpdateFrequency", 15);
  // Everything needed to make the object later, when the saved record is gone. A block older than
  // version 3 has no variation, so the template's default stands in.
  LE_ObjectState state{
      .m_resourcePath = saved.m_resourcePath,
      .m_position = saved.m_position,
      .m_rotation = saved.m_rotation,
      .m_scale = saved.m_scale,
      .m_UID = saved.m_UID,
      .m_isWithColorProperty = saved.m_isWithColorProperty,
      .m_color = saved.m_color,
      .m_isRigidbodySleepingStart = saved.m_isRigidbodySleepingStart,
      .m_variationIndex = version >= 3 ? saved.m_variationIndex : rules->Get("m_variationsDefaultIndex", 0)};
  const int id = LS_LevelStreamingSceneManager::NextFreeID();
  // A random start, so that objects loaded together do not all begin at the same count: a
  // frequency of 15 draws from 0 up to 15. Without a frequency above zero it is 0.
  const int first =
      frequency > 0 ? static_cast<int>(world.random().Range(0, static_cast<float>(frequency))) : 0;
  auto managed = std::make_unique<LS_ManagedObjectInstantiateDestroy>(
      id, world, state,
      LS_DistanceUpdatedTrigger(frequency, camera ? Ref<Object>(camera->object()) : nullptr, spawn, despawn,
                                first),
      in_editor, [in_editor](int, Object& made) {
        // Played, a streamed object comes without its editing, each time that it comes.
        if (!in_editor)
          if (const Ref<LE_Object> placed = made.Get<LE_Object>()) placed->Destroy();
      });
  // The manager owns the object's entry from here on.
  LS_LevelStreamingSceneManager::Instance(world)->AddManagedObject(std::move(managed));
  // Carries no m_instance, as no object has been handed back; users of the result must test for
  // that.
  return LE_SaveLoadData::ObjectData{.m_loadResult = LE_SaveLoadData::ObjectData::STREAMED};
}

LE_SaveLoadData::ObjectData LoadObject(World& world, const LE_ObjectBlock& saved, int version,
                                       bool in_editor) {
  // Comes before anything that can fail or return early, so that the UIDs of missing and streamed
  // objects are reported as well.
  LE_Object::ReportUsedUID(saved.m_UID);
  const Asset<Template> original = FindTemplate(world, saved.m_resourcePath);
  if (!original) {
    LogError(
        "LE_SaveLoad: LoadLE_Object: resource path '{}' is not found! Have you renamed or removed your "
        "object "
        "prefab after the level was saved?",
        saved.m_resourcePath);
    return Failed("Resource path '" + saved.m_resourcePath + "' is not found!");
  }
  if (std::optional<LE_SaveLoadData::ObjectData> streamed =
          Stream(world, *original, saved, version, in_editor))
    return *streamed;
  Object& copy = world.Instantiate(
      *original, {.position = saved.m_position, .rotation = saved.m_rotation, .prepare = [&](Object& root) {
                    // The name must be the resource path: ObjectToBlock saves it as such, and
                    // RemoveDuplicatesInCurrentLevel compares it.
                    root.SetName(saved.m_resourcePath);
                    if (const Ref<LE_Object> placed = root.Get<LE_Object>()) placed->m_UID = saved.m_UID;
                  }});
  copy.SetLocalScale(saved.m_scale);
  const Ref<LE_Object> placed = copy.Get<LE_Object>();
  // The copy stays in the world and counts as loaded, but without an m_instance, and the saved
  // settings below are not applied to it.
  if (!placed) {
    LogError("LE_SaveLoad: LoadLE_Object: prefab under resource path '{}' has no LE_Object attached!",
             saved.m_resourcePath);
    return {.m_loadResult = LE_SaveLoadData::ObjectData::INSTANCE};
  }
  // Where the template does not let this be edited, its own value stands, whatever was saved.
  if (placed->m_isRigidbodySleepingStartEditable)
    placed->m_isRigidbodySleepingStart = saved.m_isRigidbodySleepingStart;
  // In the editor nothing falls; in a ride a sleeping body waits to be hit.
  if (in_editor || placed->m_isRigidbodySleepingStart) {
    for (const Ref<RigidBody>& body : copy.GetAllInChildren<RigidBody>(Search::kHiddenToo)) {
      if (in_editor) body->kinematic = true;
      body->Sleep();
    }
  }
  // A saved colour wins even over a template that has no colour property. In the opposite case the
  // object keeps the template's colour. Both are only warned about.
  if (saved.m_isWithColorProperty) {
    if (!placed->m_isWithColorProperty) {
      LogWarning(
          "LE_SaveLoad: LoadLE_Object: object at path '{}' has no color property, but there is a color set "
          "in "
          "the saved data! Color will be applied from saved data!",
          saved.m_resourcePath);
    }
    placed->SetColorProperty(saved.m_color);
  } else if (placed->m_isWithColorProperty) {
    LogWarning(
        "LE_SaveLoad: LoadLE_Object: object at path '{}' has a color property, but no color was found in the "
        "saved data!",
        saved.m_resourcePath);
  }
  // In older blocks the index is just the -1 default, so the object is left with the look that its
  // template gives it.
  if (version >= 3) placed->ApplyVariation(saved.m_variationIndex);
  return {.m_loadResult = LE_SaveLoadData::ObjectData::INSTANCE, .m_instance = placed};
}

}  // namespace

bool LE_SaveLoad::IsObjectResourcePath(std::string_view path) {
  if (!path.starts_with("Objects/") || path.size() > 200) return false;
  for (const auto part : std::views::split(path, '/')) {
    // Two slashes in a row or one at the end give an empty part, so "Objects/a//b" and "Objects/"
    // are both refused, as is a ".." that would climb out of the folder.
    const std::string_view name(part.begin(), part.end());
    if (name.empty() || name == "." || name == ".." || name.find('\\') != std::string_view::npos)
      return false;
  }
  // Without the cast, the bytes of non-English letters would be negative where char is signed, and
  // would count as control characters.
  return std::ranges::none_of(path, [](char c) { return static_cast<unsigned char>(c) < 32; });
}

List<Ref<LE_Object>> LE_SaveLoad::LevelObjects(World& world) {
  List<Ref<LE_Object>> placed = world.FindAll<LE_Object>(Search::kHiddenToo);
  // Those about to go, and the picture of one being dragged in, are not in the level.
  std::erase_if(placed, [](const Ref<LE_Object>& object) {
    // "deleted" is the name that DeleteObject gives. Destroyed objects may still turn up in the
    // search, so the name is what rules them out.
    const std::string& name = object->object().name();
    return name == kDuplicateName || name == "deleted" || !object->enabled();
  });
  return placed;
}

std::string LE_SaveLoad::SaveCurrentLevelDataToByteArray(World& world,
                                                         const LE_ConfigTerrain& p_terrainTextures) {
  LE_LevelDataBlock level;
  // Every object is written, also those that are streamed out now.
  if (const Ref<LS_LevelStreamingSceneManager> streaming = LS_LevelStreamingSceneManager::Existing(world))
    streaming->ForceShowAllManagedObjects();
  // At most one terrain is written. Without one the count is 0, on which loading destroys or
  // resets the terrain.
  if (const Ref<Terrain> terrain = LE_LogicTerrain::FindTerrain(world); terrain && terrain->data)
    level.m_terrains.push_back(TerrainToBlock(*terrain->data, p_terrainTextures));
  for (const Ref<LE_Object>& placed : LevelObjects(world)) level.m_objects.push_back(ObjectToBlock(*placed));
  if (const Ref<LE_GUI3dObject> cursor = LE_GUI3dObject::Existing(world))
    level.m_snapLinks = cursor->SnapPointUIDsToObjUIDs();
  return WriteLevelData(level);
}

// Fills in only the icon; the list of pairs is written empty. Without an icon its size is written
// as 0.
std::string LE_SaveLoad::SaveCurrentLevelMetaToByteArray(const Asset<Picture>& p_levelIcon) {
  LE_LevelMetaBlock meta;
  if (p_levelIcon) meta.m_levelIconPng = EncodePng(p_levelIcon->image());
  return WriteLevelMeta(meta);
}

// The first of several equal objects stays, in the order that LevelObjects gives them. Three equal
// ones leave one and return 2. The comparison is exact, so an object moved by the slightest amount
// is kept.
int LE_SaveLoad::RemoveDuplicatesInCurrentLevel(World& world) {
  struct Seen {
    std::string path;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  std::vector<Seen> seen;
  int duplicates = 0;
  for (const Ref<LE_Object>& placed : LevelObjects(world)) {
    Object& object = placed->object();
    const Seen here{object.name(), object.position(), object.rotation(), object.scale()};
    // One earlier object must match in all three.
    const bool duplicate = std::ranges::any_of(seen, [&](const Seen& other) {
      return other.path == here.path && other.position == here.position &&
             other.rotation.x == here.rotation.x && other.rotation.y == here.rotation.y &&
             other.rotation.z == here.rotation.z && other.rotation.w == here.rotation.w &&
             other.scale == here.scale;
    });
    if (!duplicate) {
      // Only objects that stay are added, so each one is compared with the survivors alone.
      seen.push_back(here);
      continue;
    }
    // Renamed first, so that a save that follows directly does not write it even if it can still
    // be found.
    object.SetName(kDuplicateName);
    object.Destroy();
    ++duplicates;
  }
  return duplicates;
}

std::optional<LE_SaveLoadData> LE_SaveLoad::LoadLevelDataFromByteArray(
    World& world, std::string_view p_byteArray, const LE_ConfigTerrain& p_terrainTextures,
    bool p_isInEditor) {
  LE_LevelDataBlock level;
  try {
    // The block is read to its end before the world is touched, so unreadable data leaves the
    // current level as it was.
    level = ReadLevelData(p_byteArray);
  } catch (const LE_ReadError& error) {
    LogError("LE_SaveLoad: LoadLevelDataFromByteArray: the level data cannot be read: {}", error.what());
    return std::nullopt;
  }
  LE_SaveLoadData loaded{.m_version = level.m_version, .m_snapLinks = level.m_snapLinks};
  // Clears the streamed objects of the level before, and has to come ahead of the loop below,
  // which registers the new ones.
  if (const Ref<LS_LevelStreamingSceneManager> streaming = LS_LevelStreamingSceneManager::Existing(world))
    streaming->RemoveAllManagedObjects();
  if (level.m_terrains.size() > 1) {
    LogError(
        "LE_SaveLoad: LoadLevelDataFromByteArray: the level holds {} terrains; only the first was loaded!",
        level.m_terrains.size());
  }
  if (!level.m_terrains.empty()) {
    loaded.m_terrainObject = LE_LogicTerrain::CreateOrRecycleTerrain(
        world, p_terrainTextures, BlockToTerrain(level.m_terrains.front(), p_terrainTextures));
  } else {
    // A level without terrain must not keep the one from the level before.
    LE_LogicTerrain::DestroyOrResetTerrain(world);
  }
  // The links come first, so that each snap point is made taken or free as it is made.
  if (const Ref<LE_GUI3dObject> cursor = LE_GUI3dObject::Existing(world)) {
    cursor->ClearLevelData();
    cursor->SetSnapPointUIDsToObjUIDs(level.m_snapLinks);
  }
  // One entry for each saved object, in the saved order, also for those that failed or stream.
  for (const LE_ObjectBlock& saved : level.m_objects)
    loaded.m_levelObjects.push_back(LoadObject(world, saved, level.m_version, p_isInEditor));
  return loaded;
}

Asset<Picture> LE_SaveLoad::LoadLevelIconFromByteArray(std::string_view p_byteArray) {
  try {
    const LE_LevelMetaBlock meta = ReadLevelMeta(p_byteArray, true);
    // A level without an icon is normal and gives null silently; bytes that are no picture, or a
    // block that cannot be read, give null with an error logged.
    if (meta.m_levelIconPng.empty()) return nullptr;
    std::optional<Image> icon = DecodeImage(meta.m_levelIconPng);
    if (!icon) LogError("LE_SaveLoad: LoadLevelMetaFromByteArray: the level icon is not a picture!");
    return icon ? MakeAsset<Picture>(std::move(*icon)) : nullptr;
  } catch (const LE_ReadError& error) {
    LogError("LE_SaveLoad: LoadLevelMetaFromByteArray: the level meta cannot be read: {}", error.what());
    return nullptr;
  }
}

void LE_SaveLoad::DisableLevelEditing(const LE_SaveLoadData& p_loadedLevel) {
  for (const LE_SaveLoadData::ObjectData& object : p_loadedLevel.m_levelObjects) {
    // Destroys the LE_Object component that m_instance refers to, not the object it sits on.
    // Failed and streamed entries have none; for streamed objects, the callback set in Stream does
    // this each time one is made in a ride.
    if (object.m_instance) object.m_instance->Destroy();
  }
}

}  // namespace zav
