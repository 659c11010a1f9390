/*
 * Runs one cell of the track grid: it builds the cell's block as a child object, lights its
 * surface under the pointer and hands a press to the TrackEditor on its parent. Grid_Prefab and
 * Orientation are the cell's data, and CurrentPrefab is just the object made from them, so a
 * change to them shows only after Load or ChangeType. Both go through Rebuild.
 */
#include "editor/tiles/track_editor_grid.h"

#include <charconv>

#include <fmt/format.h>

#include "editor/tiles/track_editor.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/describe.h"
#include "platform/scene/template.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui.h"
#include "shell/interface/my_ui_hover_listener.h"

namespace zav {
namespace {

constexpr Vec3 kBlockScale{1.001f, 1, 1.001f};  // Hides the seams between neighbours.

// Id 12 with "prefab" gives "LevelDesignerBlock_12_prefab". BlockSave and BlockLoad must use the
// same words, or stored cells are not found.
std::string PreferenceKey(int id, std::string_view which) {
  return fmt::format("LevelDesignerBlock_{}_{}", id, which);
}

}  // namespace

ZAV_COMPONENT(TrackEditor_Grid) {
  ZAV_FIELDS(uiListener, Grid_ID, Grid_Prefab, Orientation, CurrentPrefab);
  ZAV_ACTIONS(Load, ChangeType, PreInsta, GetId, MoveCamera, SetGripBlockAndType, BlockSave, BlockLoad);
}

// The cell must be a direct child of the object that carries the TrackEditor.
TrackEditor& TrackEditor_Grid::Root() const { return *object().parent()->Get<TrackEditor>(); }

void TrackEditor_Grid::OnCreate() {
  GetId();
  if (const Ref<Object> canvas = world().Find("Canvas")) uiListener = canvas->Get<MyUIHoverListener>();
  Load();
}

// The index follows "Grid" in the object's name.
void TrackEditor_Grid::GetId() {
  const std::string& name = object().name();
  // The min keeps the pointer inside a name shorter than four characters. "Grid12" gives 12; if no
  // number follows, Grid_ID keeps its value.
  const char* digits = name.data() + std::min<size_t>(4, name.size());
  if (std::from_chars(digits, name.data() + name.size(), Grid_ID).ec != std::errc()) {
    LogError("TrackEditor_Grid: \"{}\" does not end in its index.", name);
  }
}

void TrackEditor_Grid::Load() { Rebuild(Grid_Prefab == 0); }

// The id does not choose the block, since PreInsta reads Grid_Prefab; it only tells whether the
// block stays unturned. Unlike Load, this replaces the cell's own turn with the editor's.
void TrackEditor_Grid::ChangeType(int id) {
  Orientation = Root().Block_Orientation;
  Rebuild(id == 0);
}

void TrackEditor_Grid::Rebuild(bool empty) {
  // The old block goes at once, though it is destroyed only at the end of the frame.
  if (CurrentPrefab) {
    CurrentPrefab->SetActive(false);
    CurrentPrefab->Destroy();
    // Cleared so that, if PreInsta builds nothing, the check after it stops instead of turning the
    // destroyed block.
    CurrentPrefab = nullptr;
  }
  PreInsta();
  if (!CurrentPrefab) return;
  if (empty) {
    CurrentPrefab->SetLocalRotation(Quat());
  } else if (Orientation >= 0 && Orientation <= 3) {
    CurrentPrefab->SetLocalEuler(Vec3(0, 0, 90.0f * Orientation));
  }
}

void TrackEditor_Grid::PreInsta() {
  const List<Asset<Template>>& blocks = Root().GridPrefabs;
  if (blocks.empty()) return LogError("GridPrefabs list is null or empty.");
  // A number outside the list builds block 0, but Grid_Prefab keeps it, so saving the track writes
  // the number back unchanged.
  const Asset<Template>& block = blocks[blocks.Has(Grid_Prefab) ? Grid_Prefab : 0];
  CurrentPrefab = world().Instantiate(*block, {.parent = object()});
  CurrentPrefab->SetLocalPosition(Vec3(0));
  CurrentPrefab->SetLocalScale(kBlockScale);
}

// Only records the cell's position in the editor; no camera is moved here.
void TrackEditor_Grid::MoveCamera() { Root().BlockPosition = object().position(); }

// A press on the interface over the cell is the interface's. The pressing pointer tells, not only the mouse:
// a touch may come while the mouse rests on a button.
void TrackEditor_Grid::OnPointerDown(const Pointer& pointer) {
  if (uiListener && Use<Ui>().IsOverInterface(pointer.position)) return;
  SetGripBlockAndType();
}

void TrackEditor_Grid::SetGripBlockAndType() {
  TrackEditor& root = Root();
  MoveCamera();
  // Must come before Orientation is copied to the editor below: an empty cell takes the last turn
  // chosen on screen, so the next block placed there starts with it.
  if (Grid_Prefab == 0) Orientation = root.Last_Orientation;
  GetId();
  root.Current_Grid = Grid_ID;
  root.Current_Block_Type = Grid_Prefab;
  root.Block_Orientation = Orientation;
  root.SetFrameRot(Orientation);
}

void TrackEditor_Grid::OnPointerEnter() { ShowSurface(true); }
void TrackEditor_Grid::OnPointerExit() { ShowSurface(false); }

void TrackEditor_Grid::ShowSurface(bool hovered) {
  const TrackEditor& root = Root();
  if (const Ref<MeshRenderer> surface = Get<MeshRenderer>()) {
    surface->materials = {hovered ? root.GridActive_material : root.Grid_material};
  }
}

void TrackEditor_Grid::BlockSave() {
  Preferences& preferences = Use<Preferences>();
  preferences.SetInt(PreferenceKey(Grid_ID, "prefab"), Grid_Prefab);
  preferences.SetInt(PreferenceKey(Grid_ID, "Orient"), Orientation);
  preferences.Save();
}

// Sets the fields only; Load must follow for the block to show. BlockSave writes both keys, so
// finding the first is enough.
void TrackEditor_Grid::BlockLoad() {
  const Preferences& preferences = Use<Preferences>();
  if (!preferences.Has(PreferenceKey(Grid_ID, "prefab"))) return;
  Grid_Prefab = preferences.GetInt(PreferenceKey(Grid_ID, "prefab"));
  Orientation = preferences.GetInt(PreferenceKey(Grid_ID, "Orient"));
}

}  // namespace zav
