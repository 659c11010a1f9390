#include "editor/menu_track_editor_to_ui.h"

#include "editor/example_game_load_save.h"
#include "editor/tiles/track_editor.h"
#include "platform/scene/describe.h"
#include "race/host/ride_engine.h"
#include "shell/loading/load_un_load.h"

namespace zav {

ZAV_COMPONENT(Menu_TrackEditorToUI) { ZAV_ACTIONS(TrackEditorMode); }

void Menu_TrackEditorToUI::PlayTrack(const std::string& track, bool dlc, const std::string& type) {
  if (type != "local") return;
  if (!dlc) {
    RideEngine::isEditorRequired = true;
    RideEngine::isMultiplayerAllowed = false;
  }
  ExampleGame_LoadSave::LEVEL_FILE_NAME = dlc ? track : "TrackEditor/" + track + ".zavadvmap";
  Get<LoadUnLoad>()->Load_Without_Engine("Le_ExampleGame");
}

void Menu_TrackEditorToUI::TrackEditorMode(bool state) { TrackEditor::TrackPlayerMode = state; }

}  // namespace zav
