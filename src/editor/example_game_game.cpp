/*
 * Loads the saved level into the ride scene, puts the bike on the map's spawn point and readies
 * the ground for ruts. LoadLevelForRide holds the ride host back with its `ready` flag while the
 * file is read, and runs the caller's callback before releasing it. For ExampleGame_Game that
 * callback swaps the listed objects, creates the tagged spawn point and prepares the terrain.
 * After that OnFrame calls PlaceBike until the local bike has been found and placed.
 */
#include "editor/example_game_game.h"

#include "bike/local_bike.h"
#include "bike/ruts/terrain_de.h"
#include "bike/tags.h"
#include "editor/example_game_editor.h"
#include "editor/example_game_load_save.h"
#include "editor/level_editor/le_config_terrain.h"
#include "editor/level_editor/save/le_save_load.h"
#include "editor/level_editor/terrain/le_logic_terrain.h"
#include "platform/render/material.h"
#include "platform/render/picture.h"
#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/terrain/terrain.h"
#include "platform/ui/widgets/popup_manager.h"
#include "race/host/game_setup.h"
#include "race/host/ride_engine.h"
#include "race/menu/in_game_main_menu.h"

namespace zav {
namespace {

constexpr const char* kSpawnPoint = "Objects/Spawn/Spawn Point";

}  // namespace

void LoadLevelForRide(Component& scene_object, std::function<void()> p_onLoaded) {
  World& world = scene_object.world();
  if (const Ref<PopupManager> popups = PopupManager::Instance(world)) popups->Show("loading");
  // The bike comes to the map's spawn point, so the ride host waits for the map.
  const Ref<RidingScene> ride = world.FindFirst<RidingScene>();
  if (ride) ride->ready = false;
  // `scene_object` is held by reference. That works because the same component runs the routine,
  // so the callback does not outlast it.
  const auto loaded = [&scene_object, ride, p_onLoaded](std::optional<LE_LevelBlocks> blocks) {
    World& world = scene_object.world();
    const Ref<LE_ConfigTerrain> config = scene_object.Get<LE_ConfigTerrain>();
    // Stays empty when the file gave no blocks, when the object has no LE_ConfigTerrain, or when
    // the data could not be turned into a level. The ride then still starts, on the scene as it
    // stands.
    std::optional<LE_SaveLoadData> level;
    if (blocks && config)
      level = LE_SaveLoad::LoadLevelDataFromByteArray(world, blocks->m_data, *config, false);
    if (level) {
      LE_SaveLoad::DisableLevelEditing(*level);
    } else {
      LogWarning("ExampleGame_Game: No saved level found!");
    }
    if (const Ref<PopupManager> popups = PopupManager::Instance(world)) popups->Hide("loading");
    // Must come before `ready` is set: the callback creates the spawn point that the ride host
    // brings the bike to.
    if (p_onLoaded) p_onLoaded();
    if (ride) ride->ready = true;
  };
  scene_object.Start(
      ExampleGame_LoadSave::LoadRoutineByFileName(&world, ExampleGame_LoadSave::LEVEL_FILE_NAME, loaded));
}

ZAV_COMPONENT(ExampleGame_Game) {
  ZAV_FIELDS(TERRAIN_LAYER, PLAYER, FindPlayer, TerrainSmooth, TerrainSelection, goPlayerStart,
             TerrainMaterial, SmoothTexture, Replacable_Item_Name, Replace_Item_With, spawnpoint_inst);
  ZAV_ACTIONS(LateLoadEditor);
}

void ExampleGame_Game::OnCreate() {
  LoadLevelForRide(*this, [this] { OnLevelLoaded(); });
}

void ExampleGame_Game::OnLevelLoaded() {
  goPlayerStart = world().Find(kSpawnPoint);
  // The two lists are paired by index and the shorter one sets the end: three names with two
  // templates replace two objects. A name not found in the scene, or an empty template, is skipped
  // and its object left alone.
  for (size_t i = 0; i < Replacable_Item_Name.size() && i < Replace_Item_With.size(); ++i) {
    const Ref<Object> item = world().Find(Replacable_Item_Name[i]);
    if (!item || !Replace_Item_With[i]) continue;
    world().Instantiate(*Replace_Item_With[i], {.position = item->position(), .rotation = item->rotation()});
    // Switched off at once, so the old item does not stand inside its replacement should the
    // removal take effect later.
    item->SetActive(false);
    item->Destroy();
  }
  // The ride host brings the bike to a spawn point, once the level is there.
  if (goPlayerStart) {
    Object& point = world().Create("SpawnPoint");
    point.SetTag("SpawnPoint");
    // One unit along the marker's own up direction, so the bike starts above the ground: an
    // upright marker at (10, 2, 5) gives (10, 3, 5).
    point.SetPose(goPlayerStart->position() + goPlayerStart->up(), goPlayerStart->rotation());
    spawnpoint_inst = point;
  }
  // Without a marker in the map there is nowhere to put the bike, so OnFrame leaves it where the
  // ride host placed it.
  FindPlayer = static_cast<bool>(goPlayerStart);
  TerrainSmooth = true;
  PrepareTerrain();
}

void ExampleGame_Game::OnFrame() {
  if (FindPlayer) PlaceBike();
}

void ExampleGame_Game::PlaceBike() {
  // Only the player's own bike: in a room another rider's copy may be found first, and its place is theirs.
  if (!PLAYER) {
    // The call that finds the bike just stores it; the next frame's call places it. Until a bike
    // exists, this search repeats every frame.
    PLAYER = FindLocalBike(world());
    return;
  }
  // In a room another rider may already wait on the spawn point: the bike keeps clear of it, as the ride
  // host placed it, rather than landing inside it.
  if (spawnpoint_inst) {
    const Ref<GameSetup> host = GameSetup::Find(world());
    const Vec3 place =
        host ? host->SafeSpawnPosition(*spawnpoint_inst, PLAYER.get()) : spawnpoint_inst->position();
    PLAYER->SetPose(place, spawnpoint_inst->rotation());
  }
  if (const Ref<InGame_MainMenu> menu = InGame_MainMenu::Find(world())) menu->RespawnMeHere = spawnpoint_inst;
  // The marker has served its purpose once the bike stands on the spawn point made from it.
  if (goPlayerStart) goPlayerStart->Destroy();
  FindPlayer = false;
}

// A level without terrain is left as it is and gets no ruts. The terrain keeps its own material
// unless TerrainMaterial is set, and smoothing is turned on by the presence of a SmoothTexture.
void ExampleGame_Game::PrepareTerrain() {
  TerrainSelection = LE_LogicTerrain::FindTerrain(world());
  TerrainSmooth = false;
  if (!TerrainSelection) return;
  Object& ground = TerrainSelection->object();
  ground.SetLayer(0);
  ground.SetTag(std::string(kDirtTag));
  if (TerrainMaterial) TerrainSelection->material = TerrainMaterial;
  const Ref<Terrain> terrain = TerrainSelection;
  ground.Add<TerrainDe>([&](TerrainDe& ruts) {
    ruts.TerrainSelect = terrain;
    ruts.Deform = true;
    ruts.smooth_Terrain = static_cast<bool>(SmoothTexture);
    ruts.SmoothTexture = SmoothTexture;
  });
}

void ExampleGame_Game::LateLoadEditor() { Start(BackToEditor()); }

Routine ExampleGame_Game::BackToEditor() {
  if (const Ref<PopupManager> popups = PopupManager::Instance(world())) popups->Show("loading");
  co_await RealSeconds{1};
  // Makes the editor load the level file as it starts, so the player returns to the level just
  // ridden.
  ExampleGame_Editor::m_isComingBackFromGame = true;
  world().scenes().Load("LE_ExampleEditor");
}

}  // namespace zav
