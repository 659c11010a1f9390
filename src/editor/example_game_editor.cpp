/*
 * Ties the level editor's save and load events to the level file, and moves between the editor
 * scene and the ride scene. A save notes the frame it happened in, and comparing that with the
 * editor's last change frame tells whether the level counts as saved. A load reads the file in one
 * routine, then a second one waits for the level editor to be ready and hands it the two blocks.
 * The static m_isComingBackFromGame outlives the scene: set before leaving for a ride, it makes
 * the next OnCreate load the file again.
 */
#include "editor/example_game_editor.h"

#include "editor/example_game_load_save.h"
#include "editor/level_editor/le_event_interface.h"
#include "editor/level_editor/le_gui_interface.h"
#include "editor/level_editor/le_level_editor_main.h"
#include "editor/level_editor/le_logic_level.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/widgets/popup_manager.h"

namespace zav {
namespace {

constexpr const char* kPlayScene = "LE_ExampleGame";
constexpr const char* kPlayerStart = "Objects/PlayerStartPosition";

}  // namespace

ZAV_COMPONENT(ExampleGame_Editor) {
  ZAV_FIELDS(m_lastSaveFrame);
  ZAV_ACTIONS(OnPlayButtonClick);
}

Ref<ExampleGame_Editor> ExampleGame_Editor::Instance(World& world) {
  return world.FindFirst<ExampleGame_Editor>();
}

// Hides the loading popup first, because the message also ends a load that found no level.
void ExampleGame_Editor::ShowText(const std::string& title, const std::string& text) {
  if (const Ref<PopupManager> popups = PopupManager::Instance(world())) {
    popups->Hide("loading");
    popups->ShowText("text", title, text, {{"ok", nullptr}});
  }
}

void ExampleGame_Editor::OnCreate() {
  // Reads and clears the flag in one step, so one return causes one reload.
  const bool reload = std::exchange(m_isComingBackFromGame, false);
  // SaveNow reads m_lastSaveFailed straight after SaveLevel, so this listener must do its whole
  // work within that call and not put the save off to a routine.
  LE_EventInterface::OnSave.Listen(*this, [this](const std::any&, const LE_SaveEvent& save) {
    m_lastSaveFrame = static_cast<int>(clock().frame);
    const ExampleGame_LoadSave::SaveResult result = ExampleGame_LoadSave::SaveByFileName(
        world(), ExampleGame_LoadSave::LEVEL_FILE_NAME, {save.m_savedLevelData, save.m_savedLevelMeta});
    m_lastSaveFailed = !result.ok;
    if (!result.ok) {
      m_lastSaveFrame = -1;
      ShowText("Level Not Saved", result.message);
      return;
    }
    std::string message = result.message;
    if (save.m_removedDuplicatesCount > 0) {
      message += fmt::format(
          "\n'{}' duplicate object(s) removed before saving\n(duplicate = same: object, position, rotation, "
          "scale).",
          save.m_removedDuplicatesCount);
    }
    ShowText("Level Saved", message);
  });
  LE_EventInterface::OnLoad.Listen(*this, [this](const std::any&, const LE_LoadEvent&) { Load(false); });
  if (reload) Load(true);
}

void ExampleGame_Editor::OnDestroy() { LE_EventInterface::UnregisterAll(); }

// The loading popup shown here is closed by LateLoad, or by ShowText when no level came. A new way
// out of the load must close it too.
void ExampleGame_Editor::Load(bool reload) {
  if (const Ref<PopupManager> popups = PopupManager::Instance(world())) popups->Show("loading");
  Start(ExampleGame_LoadSave::LoadRoutineByFileName(
      &world(), ExampleGame_LoadSave::LEVEL_FILE_NAME,
      [this, reload](std::optional<LE_LevelBlocks> blocks) { OnLoaded(reload, std::move(blocks)); }));
}

void ExampleGame_Editor::OnLoaded(bool reload, std::optional<LE_LevelBlocks> blocks) {
  if (!blocks) {
    // With no file yet, a return or a first edit answers as the load button does.
    if (reload)
      LogInfo("ExampleGame_Editor: there is no level file '{}' yet.", ExampleGame_LoadSave::LEVEL_FILE_NAME);
    ShowText("No saved level found!",
             "You first need to save a level!\nNo saved level was found!\nIn the webplayer the level must be "
             "in the "
             "clipboard!");
    return;
  }
  // The strings move into the routine's by-value parameters, so they last across its waits after
  // `blocks` is gone.
  Start(LateLoad(std::move(blocks->m_data), std::move(blocks->m_meta)));
}

Routine ExampleGame_Editor::LateLoad(std::string data, std::string meta) {
  co_await Seconds{0.3f};
  Ref<LE_LevelEditorMain> root = LE_LevelEditorMain::Instance(world());
  while (root && !root->IsReady()) {
    co_await NextFrame{};
    // Looked up afresh after the wait, since the level editor may have gone meanwhile; a null then
    // ends the loop.
    root = LE_LevelEditorMain::Instance(world());
  }
  // Comes before the null test, so the popup closes even when there is no level editor to load
  // into.
  if (const Ref<PopupManager> popups = PopupManager::Instance(world())) popups->Hide("loading");
  if (!root || !root->LogicLevel()) co_return;
  const LE_LoadEvent load = root->LogicLevel()->GetLoadEvent();
  load.LoadLevelDataFromBytesCallback(data);
  load.LoadLevelMetaFromBytesCallback(meta);
  co_await EndOfFrame{};
  if (const Ref<Object> start = world().Find(kPlayerStart))
    if (const Ref<Camera> camera = Camera::Main(world())) camera->object().LookAt(start->position());
  // One frame ahead, because IsSaved wants a strictly later save: if loading changed the level in
  // frame 500 and ends in it, 501 > 500 holds where 500 > 500 would not.
  m_lastSaveFrame = static_cast<int>(clock().frame) + 1;  // A level just loaded counts as saved.
}

// A change in the same frame as the save counts as unsaved: 120 > 120 is false. Without a level
// editor the failure flag alone decides.
bool ExampleGame_Editor::IsSaved() const {
  const Ref<LE_LevelEditorMain> root = LE_LevelEditorMain::Instance(world());
  return !m_lastSaveFailed && (!root || m_lastSaveFrame > root->LastChangeFrame());
}

bool ExampleGame_Editor::SaveNow() {
  const Ref<LE_LevelEditorMain> root = LE_LevelEditorMain::Instance(world());
  if (!root || !root->LogicLevel()) return false;
  root->LogicLevel()->SaveLevel();
  return !m_lastSaveFailed;
}

// Refuses with a message when there are unsaved changes, then when the start position is missing;
// unlike AdvanceEditor_Play::Play, it does not save by itself.
void ExampleGame_Editor::OnPlayButtonClick() {
  if (!IsSaved()) {
    ShowText("Unsaved Changes!",
             "There are unsaved changes. You need to save the level before you can play it!");
  } else if (!world().Find(kPlayerStart)) {
    ShowText("Game logic objects missing!",
             "You must define the\n<b>player start position</b>\nfor this level!\n1. Go to "
             "Objects->GameLogic in the "
             "right window.\n2. Drag and drop the player capsule into the level.");
  } else {
    Start(PlayAfterSave());
  }
}

Routine ExampleGame_Editor::PlayAfterSave() {
  if (const Ref<PopupManager> popups = PopupManager::Instance(world())) popups->Show("loading");
  co_await Seconds{0.3f};
  // Set just before the scene change, for the editor that is created after the ride.
  m_isComingBackFromGame = true;
  world().scenes().Load(kPlayScene);
}

ZAV_COMPONENT(AdvanceEditor_Play) {
  ZAV_FIELDS(SavedQuality_Setting);
  ZAV_ACTIONS(Play, Exit, load);
}

void AdvanceEditor_Play::OnCreate() {
  SavedQuality_Setting = Use<Preferences>().GetInt("Graphic_Config_TextureLevel", 1);
  clock().scale = 1;
}

// Saves first instead of asking the player to, and does not look for a start position. With no
// ExampleGame_Editor in the scene it goes straight to the ride.
void AdvanceEditor_Play::Play() {
  const Ref<ExampleGame_Editor> editor = ExampleGame_Editor::Instance(world());
  // A save that failed has shown why; the ride would be of the old file, so it does not start.
  if (editor && !editor->SaveNow()) return;
  ExampleGame_Editor::m_isComingBackFromGame = true;
  world().scenes().Load(kPlayScene);
}

void AdvanceEditor_Play::Exit() {
  // Cleared so that the flag of an earlier ride does not make the next visit to the editor load
  // the file.
  ExampleGame_Editor::m_isComingBackFromGame = false;
  world().scenes().Load("MotocrossGarage");
}

void AdvanceEditor_Play::load() {
  if (const Ref<LE_GUIInterface> gui = LE_GUIInterface::Instance(world())) gui->OnLevelLoadBtn();
}

}  // namespace zav
