/*
 * On each activation, finds the Menu_TrackEditorToUI on the main camera and has it rebuild its
 * buttons, if there is one.
 */
#include "editor/load_map_editor_maps_ui.h"

#include "editor/menu_track_editor_to_ui.h"
#include "platform/scene/describe.h"
#include "race/main_camera.h"

namespace zav {

ZAV_COMPONENT(LoadMapEditorMapsUI) {}

void LoadMapEditorMapsUI::OnActivate() {
  if (const Ref<Menu_TrackEditorToUI> menu = OnMainCamera<Menu_TrackEditorToUI>(world()))
    menu->ReloadButtons();
}

}  // namespace zav
