/*
 * Carries the interface's save, load and icon buttons over to the level code. Saving packs the
 * level into byte blocks and hands them to the listeners of OnSave; loading hands the listeners of
 * OnLoad two callbacks that take such blocks back. The level icon is the state these paths share:
 * rendering or loading sets it, and the next save packs whichever was set last.
 */
#include "editor/level_editor/le_logic_level.h"

#include <filesystem>
#include <utility>

#include "editor/example_game_load_save.h"
#include "editor/level_editor/le_config_terrain.h"
#include "editor/level_editor/le_gui_interface.h"
#include "editor/level_editor/objects/le_object.h"
#include "editor/level_editor/save/le_save_load.h"
#include "editor/level_editor/snapping/s_snap.h"
#include "editor/level_editor/terrain/le_logic_terrain.h"
#include "editor/maps/editor_map_files.h"
#include "platform/assets/image.h"
#include "platform/render/camera.h"
#include "platform/render/picture.h"
#include "platform/scene/describe.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace zav {

ZAV_COMPONENT(LE_ConfigLevel) { ZAV_FIELDS(m_isRemoveDuplicatesOnSave, m_levelIconWidth, m_levelIconHeight); }

LE_LogicLevel::LE_LogicLevel(Component& owner, LE_ConfigLevel& p_confL, LE_ConfigTerrain& p_confT,
                             LE_LogicTerrain* p_terrain)
    : owner_(owner), m_confL(p_confL), m_confT(p_confT), m_logicTerrain(p_terrain) {
  if (const Ref<LE_GUIInterface> gui = LE_GUIInterface::Instance(owner.world())) {
    gui->events.OnLevelSaveBtn.Listen(owner, [this] { SaveLevel(); });
    gui->events.OnLevelLoadBtn.Listen(owner, [this] {
      if (!LE_EventInterface::OnLoad.HasListeners()) {
        LogError(
            "LE_LogicLevel: OnLevelLoadBtn: you have to provide an event handler for "
            "'LE_EventInterface.OnLoad' "
            "to load a level!");
        return;
      }
      LE_EventInterface::OnLoad.Raise(this, GetLoadEvent());
    });
    gui->events.OnLevelRenderIconBtn.Listen(owner, [this] { RenderLevelIcon(); });
  }
}

void LE_LogicLevel::SaveLevel() {
  if (!LE_EventInterface::OnSave.HasListeners()) {
    LogError(
        "LE_LogicLevel: SaveLevel: you have to provide an event handler for 'LE_EventInterface.OnSave' to "
        "save "
        "a level!");
    return;
  }
  World& world = owner_.world();
  // Duplicates go before the level is packed, so the saved bytes no longer hold them; the count
  // travels with the event.
  const int duplicates =
      m_confL.m_isRemoveDuplicatesOnSave ? LE_SaveLoad::RemoveDuplicatesInCurrentLevel(world) : 0;
  LE_SaveEvent save{LE_SaveLoad::SaveCurrentLevelDataToByteArray(world, m_confT),
                    LE_SaveLoad::SaveCurrentLevelMetaToByteArray(m_levelIcon), duplicates};
  LE_EventInterface::OnSave.Raise(this, save);
}

LE_LoadEvent LE_LogicLevel::GetLoadEvent() {
  World& world = owner_.world();
  // Nothing is loaded yet: the listener calls these once it has the bytes. Both hold `this` and
  // the world by reference, so they must not outlive either.
  return {
      .LoadLevelDataFromBytesCallback =
          [this, &world](const std::string& data) {
            // The old objects go at the end of the frame; until then they are out of the way.
            for (const Ref<LE_Object>& placed : LE_SaveLoad::LevelObjects(world)) {
              placed->object().SetPosition(placed->object().position() + Vec3(99999, -99999, 99999));
              // IsPlaceable counts copies by name, so under this name a leaving object no longer
              // counts towards its template's limit.
              placed->object().SetName("deleted");
              placed->object().Destroy();
            }
            // When no data comes back, only the snapping step is skipped; the terrain is still
            // told and the event still raised.
            if (const std::optional<LE_SaveLoadData> loaded =
                    LE_SaveLoad::LoadLevelDataFromByteArray(world, data, m_confT, true)) {
              for (const LE_SaveLoadData::ObjectData& object : loaded->m_levelObjects) {
                if (object.m_instance) AddSnappingScripts(*object.m_instance, m_confT.m_terrainLayer);
              }
            }
            if (m_logicTerrain) m_logicTerrain->OnLevelLoaded();
            LE_EventInterface::OnLoadedLevelInEditor.Raise(this);
          },
      .LoadLevelMetaFromBytesCallback =
          [this, &world](const std::string& meta) {
            m_levelIcon = LE_SaveLoad::LoadLevelIconFromByteArray(meta);
            const Ref<LE_GUIInterface> gui = LE_GUIInterface::Instance(world);
            if (gui && gui->delegates.SetLevelIcon) gui->delegates.SetLevelIcon(m_levelIcon);
          },
  };
}

void LE_LogicLevel::RenderLevelIcon() {
  World& world = owner_.world();
  const Ref<Camera> camera = Camera::Main(world);
  if (!camera) return;
  // Sizes outside the range are pulled to its ends: a width of 4 renders as 16, one of 5000 as
  // 1024.
  const int width = std::clamp(m_confL.m_levelIconWidth, 16, 1024),
            height = std::clamp(m_confL.m_levelIconHeight, 16, 1024);
  // The icon shows what the camera looks at in its middle, not beside the panels.
  const Vec2 shift = std::exchange(camera->projection_shift, Vec2(0));
  Image shot = camera->Capture(width, height);
  // Put back right after the capture, so the view on screen keeps its off-centre picture.
  camera->projection_shift = shift;
  m_levelIcon = MakeAsset<Picture>(shot);
  const Ref<LE_GUIInterface> gui = LE_GUIInterface::Instance(world);
  if (gui && gui->delegates.SetLevelIcon) gui->delegates.SetLevelIcon(m_levelIcon);
  // Raised before the file is written: the icon in memory has changed even when the write below
  // fails.
  LE_EventInterface::OnChangeLevelData.Raise(this, {LE_ELevelDataChangeType::LEVEL_ICON});
  // Folders and the last extension fall away, as "a/b.txt" would give "b".
  const std::string name = std::filesystem::path(ExampleGame_LoadSave::LEVEL_FILE_NAME).stem().string();
  const std::string path = EditorMapFiles::IconPath(world, name);
  // An empty string means that the file was written; otherwise it holds the reason for the log.
  if (const std::string failure = ReplaceFile(path, EncodeJpeg(shot)); !failure.empty()) {
    LogError("LE_LogicLevel: DrawLevelIcon: could not save the level icon to '{}': {}", path, failure);
    return;
  }
  LogInfo("Saved level icon to: {}", path);
}

}  // namespace zav
