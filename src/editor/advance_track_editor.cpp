#include "editor/advance_track_editor.h"

#include "bike/ruts/terrain_de.h"
#include "bike/tags.h"
#include "editor/example_game_editor.h"
#include "editor/example_game_game.h"
#include "editor/example_game_load_save.h"
#include "editor/level_editor/le_config_terrain.h"
#include "editor/level_editor/le_event_interface.h"
#include "editor/level_editor/le_gui_interface.h"
#include "editor/level_editor/le_level_editor_main.h"
#include "editor/level_editor/save/le_save_load.h"
#include "editor/level_editor/terrain/le_logic_terrain.h"
#include "editor/level_editor/terrain/tt_terrain9_patch.h"
#include "platform/physics/terrain_collider.h"
#include "platform/render/material.h"
#include "platform/render/picture.h"
#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/terrain/terrain.h"
#include "platform/ui/widgets/popup_manager.h"

namespace zav {
namespace {

constexpr int kGrassSpacing = 8;  // Weight samples between two tufts.

// Level ground all round the editable one, of its size and resolution and in its first paint, with its edges
// drawn out so that the two meet. Only the middle one is edited and saved.
void SurroundWithPlainGround(const TT_Terrain9Patch& patch) {
  const Ref<Terrain> middle = patch.Center;
  if (!middle || !middle->data) return;
  const TerrainData& brought = *middle->data;
  const int resolution = brought.resolution(), last = resolution - 1;
  const std::array<Ref<Terrain>, 9> grid = patch.Grid();
  for (int i = 0; i < 9; ++i) {
    const Ref<Terrain>& around = grid[i];
    if (!around || around == middle) continue;
    const int column = i % 3 - 1, row = i / 3 - 1;
    auto plain = MakeAsset<TerrainData>(resolution, brought.size(), brought.weight_resolution(),
                                        std::vector<TerrainLayer>{brought.layers().front()});
    SampleBlock heights = brought.GetHeights({column * last, row * last, resolution, resolution});
    plain->SetHeights(0, 0, heights);
    around->data = plain;
    if (const Ref<TerrainCollider> collider = around->Get<TerrainCollider>()) collider->data = plain;
    const Vec3 corner = middle->object().position();
    around->object().SetPosition(
        {corner.x + column * brought.size().x, corner.y, corner.z + row * brought.size().z});
  }
}

// The samples of a plain ground along one axis, at `offset` samples from the editable one, that read the
// editable one's samples a..b: its own where they lie side by side, all of them where it draws out an edge.
std::optional<std::pair<int, int>> Readers(int offset, int a, int b, int last) {
  if (offset == 0) return std::pair(std::max(a, 0), std::min(b, last));
  const int edge = offset > 0 ? last : 0;
  if (a <= edge && edge <= b) return std::pair(0, last);
  return std::nullopt;
}

// The plain ground takes up what was changed on the editable one's edges since that version, so that a
// brush there leaves no step at the seam.
void FollowEdits(const TT_Terrain9Patch& patch, uint32_t since) {
  const Ref<Terrain> middle = patch.Center;
  if (!middle || !middle->data) return;
  const TerrainData& brought = *middle->data;
  const int last = brought.resolution() - 1;
  const std::vector<SampleArea> changed = brought.ChangedSince(since);
  const std::array<Ref<Terrain>, 9> grid = patch.Grid();
  for (int i = 0; i < 9; ++i) {
    const Ref<Terrain>& around = grid[i];
    if (!around || around == middle || !around->data || around->data->resolution() != last + 1) continue;
    const int dx = (i % 3 - 1) * last, dy = (i / 3 - 1) * last;
    for (const SampleArea& area : changed) {
      const auto columns = Readers(dx, area.x, area.x + area.columns - 1, last);
      const auto rows = Readers(dy, area.y, area.y + area.rows - 1, last);
      if (!columns || !rows) continue;
      const SampleArea copied{columns->first, rows->first, columns->second - columns->first + 1,
                              rows->second - rows->first + 1};
      around->data->SetHeights(
          copied.x, copied.y,
          brought.GetHeights({copied.x + dx, copied.y + dy, copied.columns, copied.rows}));
    }
  }
}

}  // namespace

ZAV_COMPONENT(AdvanceTrackEditor) {
  ZAV_FIELDS(init);
  ZAV_ACTIONS(PlayTestLevel, LoadLevel);
}

// The plain ground follows the editable one: anew when that gets new data, a level of another size or shape,
// and along the edges as it is shaped or an edit of it is undone.
void AdvanceTrackEditor::OnCreate() {
  const auto follow = [this](bool anew) {
    for (const Ref<TT_Terrain9Patch>& patch : world().FindAll<TT_Terrain9Patch>()) {
      const Ref<Terrain> middle = patch->Center;
      if (!middle || !middle->data) continue;
      uint32_t& seen = followed_[patch.get()];
      anew ? SurroundWithPlainGround(*patch) : FollowEdits(*patch, seen);
      seen = middle->data->version();
    }
  };
  follow(true);
  LE_EventInterface::OnChangeLevelData.Listen(
      *this, [follow](const std::any&, const LE_LevelDataChangedEvent& change) {
        if (change.m_changeType == LE_ELevelDataChangeType::TERRAIN_SELECTION) follow(true);
        if (change.m_changeType == LE_ELevelDataChangeType::TERRAIN_HEIGHTS) follow(false);
      });
}

// The level is opened once, when the editor has made its parts.
void AdvanceTrackEditor::OnFrame() {
  if (init) return;
  const Ref<LE_LevelEditorMain> root = LE_LevelEditorMain::Instance(world());
  if (!root || !root->IsReady()) return;
  init = true;
  if (ExampleGame_LoadSave::IsLevelFileFound(world(), ExampleGame_LoadSave::LEVEL_FILE_NAME)) LoadLevel();
}

void AdvanceTrackEditor::LoadLevel() {
  if (const Ref<LE_GUIInterface> gui = LE_GUIInterface::Instance(world())) gui->OnLevelLoadBtn();
}

void AdvanceTrackEditor::PlayTestLevel() {
  const Ref<ExampleGame_Editor> editor = ExampleGame_Editor::Instance(world());
  if (editor && !editor->SaveNow()) return;
  world().scenes().Load("PlayEditorLevel");
}

ZAV_COMPONENT(AdvanceLevelPlay) {
  ZAV_FIELDS(Engine, Terrain, TerrainMaterial, SmoothTexture, Grass_Parent, Grass_Object, myTextureLayer);
  ZAV_ACTIONS(BackToEditor);
}

void AdvanceLevelPlay::OnCreate() {
  LoadLevelForRide(*this, [this] { OnLevelLoaded(); });
}

void AdvanceLevelPlay::OnLevelLoaded() {
  if (!Terrain) Terrain = LE_LogicTerrain::FindTerrain(world());
  if (Terrain) {
    Object& ground = Terrain->object();
    ground.SetLayer(0);
    ground.SetTag(std::string(kDirtTag));
    if (TerrainMaterial) Terrain->material = TerrainMaterial;
    const Ref<zav::Terrain> drawn = Terrain;
    ground.Add<TerrainDe>([&](TerrainDe& ruts) {
      ruts.TerrainSelect = drawn;
      ruts.Deform = true;
      ruts.smooth_Terrain = static_cast<bool>(SmoothTexture);
      ruts.SmoothTexture = SmoothTexture;
    });
    SetGrass(*Terrain);
    resources().ReleaseUnused();
  }
  if (Engine) Engine->SetActive(true);
}

void AdvanceLevelPlay::SetGrass(zav::Terrain& terrain) {
  if (!Grass_Object || !Grass_Parent || !terrain.data) return;
  const TerrainData& data = *terrain.data;
  const int side = data.weight_resolution();
  const Vec2 cell = Vec2(data.size().x, data.size().z) / static_cast<float>(side);
  for (int row = 0; row < side; row += kGrassSpacing) {
    for (int column = 0; column < side; column += kGrassSpacing) {
      if (myTextureLayer >= data.layer_count() || data.Weight(column, row, myTextureLayer) < 1) continue;
      const float x = (column + 0.5f) * cell.x, z = (row + 0.5f) * cell.y;
      const Vec3 at = terrain.object().position() + Vec3(x, data.HeightAt(x, z), z);
      world().Instantiate(*Grass_Object, {.parent = Grass_Parent, .position = at});
    }
  }
}

void AdvanceLevelPlay::BackToEditor() {
  ExampleGame_Editor::m_isComingBackFromGame = true;
  world().scenes().Load("Advance Editor");
}

}  // namespace zav
