/*
 * Runs the terrain tab: turns interface events into sizes for a new terrain, brush settings and
 * undoable commands, and sends the resulting values back to the interface. Event handlers change
 * fields directly or set flags; Update then acts on the flags, creating first and refreshing
 * second, so a creation shows up in the same call. Creating a terrain and adding a texture go
 * through UR_CommandMgr, whose commands call back into the public methods here both to do and to
 * undo. m_terrainDataToCreate holds the data for a terrain not made yet and is cleared once one is
 * made.
 */
#include "editor/level_editor/terrain/le_logic_terrain.h"

#include <charconv>

#include "editor/level_editor/le_config_terrain.h"
#include "editor/level_editor/le_event_interface.h"
#include "editor/level_editor/terrain/le_gui3d_terrain.h"
#include "editor/level_editor/undo/ur_command_mgr.h"
#include "platform/render/picture.h"
#include "platform/scene/layer_mask.h"
#include "platform/terrain/terrain.h"

namespace zav {
namespace {

constexpr int kSmallestSide = 32;

// Makes the terrain, and takes it away again.
class LE_CmdCreateTerrain : public UR_CommandBase {
 public:
  // The logic is kept by reference, so it has to outlive this command for as long as it can be
  // undone or redone. The data is kept too, which lets a redo put back the same terrain data
  // rather than newly made data.
  LE_CmdCreateTerrain(LE_LogicTerrain& logic, int texture, Asset<TerrainData> data)
      : logic_(logic), texture_(texture), data_(std::move(data)) {}
  int64_t GetStoredBytes() const override { return 50; }
  bool Execute() override {
    if (!data_) {
      LogError("LE_CmdCreateTerrain: Execute: could not execute, m_terrainData is null!");
      return false;
    }
    if (!UR_CommandBase::Execute()) return false;
    logic_.CreateOrRecycleTerrainWithUIUpdate(data_, texture_);
    return true;
  }
  bool Rollback() override {
    if (!UR_CommandBase::Rollback()) return false;
    logic_.DestroyOrResetTerrainWithUIUpdate();
    return true;
  }

 private:
  LE_LogicTerrain& logic_;
  int texture_;
  Asset<TerrainData> data_;
};

// Stores only a place in the config's texture list. Undo searches the terrain for the matching
// layer, so it does not depend on where that layer now stands.
class LE_CmdAddTerrainTexture : public UR_CommandBase {
 public:
  LE_CmdAddTerrainTexture(LE_LogicTerrain& logic, int texture) : logic_(logic), texture_(texture) {}
  int64_t GetStoredBytes() const override { return 16; }
  bool Execute() override { return UR_CommandBase::Execute() && logic_.AddTerrainTexture(texture_); }
  bool Rollback() override { return UR_CommandBase::Rollback() && logic_.RemoveTerrainTexture(texture_); }

 private:
  LE_LogicTerrain& logic_;
  int texture_;
};

// The whole text must be a number: "64" gives 64, while "64m", " 64", "+64", an empty text and a
// number too large for int all give nullopt. from_chars stops at the first character it cannot
// use, hence the test of end as well as of error.
std::optional<int> ParseInteger(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// Problems in the config are only logged and construction goes on, so the tab comes up even with a
// partly filled config.
LE_LogicTerrain::LE_LogicTerrain(Component& owner, LE_ConfigTerrain& p_confTerrain,
                                 LE_GUI3dTerrain& p_GUI3dTerrain)
    : world_(owner.world()), m_confT(p_confTerrain), m_GUI3dTerrain(p_GUI3dTerrain) {
  m_sizeToCreate = Vec3(m_confT.m_initialWidth, m_confT.m_initialHeight, m_confT.m_initialLength);
  if (m_confT.m_brushes.empty()) {
    LogError(
        "LE_GUILogicTerrain: LE_ConfigTerrain.Brushes was not initialized! You need to set it in the "
        "inspector.");
  } else {
    m_GUI3dTerrain.m_brushAlphaTexture = m_confT.m_brushes[0];
  }
  if (const std::string_view layer = LayerName(m_confT.m_terrainLayer); layer.empty()) {
    LogError("LE_GUILogicTerrain: LE_ConfigTerrain: the terrain layer '{}' has no name! Name it 'Terrain'.",
             m_confT.m_terrainLayer);
  } else if (layer != "Terrain") {
    LogWarning(
        "LE_GUILogicTerrain: LE_ConfigTerrain: the terrain layer '{}' is named '{}'! Is this intended? If "
        "not, "
        "name it 'Terrain' or change LE_ConfigTerrain.TerrainLayer.",
        m_confT.m_terrainLayer, layer);
  }
  if (m_confT.m_heightmapResolutions.empty() || m_confT.m_heightmapResolutionSizes.empty()) {
    LogError(
        "LE_GUILogicTerrain: LE_ConfigTerrain: TerrainHeightmapResolutions is null or empty! Add supported "
        "heightmap resolutions e.g. {{65, 129, 257, 513}} etc.");
  } else if (m_confT.m_heightmapResolutions.size() != m_confT.m_heightmapResolutionSizes.size()) {
    LogError(
        "LE_GUILogicTerrain: LE_ConfigTerrain: TerrainHeightmapResolutions and "
        "TerrainHeightmapResolutionSizes "
        "must have the same length!");
  }
  if (m_confT.m_alphamapResolutions.size() != m_confT.m_alphamapResolutionSizes.size()) {
    LogError(
        "LE_GUILogicTerrain: LE_ConfigTerrain: TerrainAlphamapResolutions and TerrainAlphamapResolutionSizes "
        "must have the same length!");
  }
  if (!FindTerrain(world_)) m_terrainDataToCreate = NewDataToCreate();
  Subscribe(owner);
  ShowInterfaceValues();
  if (Delegates().SetTerrainUIMode)
    Delegates().SetTerrainUIMode(FindTerrain(world_) ? ETerrainUIMode::EDIT : ETerrainUIMode::CREATE);
}

// Without an interface this gives a shared set of empty delegates, so the reference is valid in
// both cases. Test each delegate before calling it.
LE_GUIInterface::Delegates& LE_LogicTerrain::Delegates() const {
  static LE_GUIInterface::Delegates none;
  const Ref<LE_GUIInterface> gui = LE_GUIInterface::Instance(world_);
  return gui ? gui->delegates : none;
}

// Both resolutions follow the longer ground side, since the sample grids are square while the
// terrain need not be: for 200 by 500 the side is 500. Height plays no part in them. The data
// starts with one layer, taken from the selected texture, so it has to be made again whenever the
// size or that texture changes.
Asset<TerrainData> LE_LogicTerrain::NewDataToCreate() const {
  const float side = std::max(m_sizeToCreate.x, m_sizeToCreate.z);
  const int resolution = LE_ConfigTerrain::ResolutionFor(side, m_confT.m_heightmapResolutionSizes,
                                                         m_confT.m_heightmapResolutions);
  const int weights =
      LE_ConfigTerrain::ResolutionFor(side, m_confT.m_alphamapResolutionSizes, m_confT.m_alphamapResolutions);
  return MakeAsset<TerrainData>(resolution, m_sizeToCreate, weights,
                                std::vector<TerrainLayer>{m_confT.LayerOf(m_selectedTextureIndex)});
}

// Each handler captures this, so the object must live as long as the subscriptions tied to owner.
void LE_LogicTerrain::Subscribe(Component& owner) {
  const Ref<LE_GUIInterface> gui = LE_GUIInterface::Instance(world_);
  if (!gui) return;
  LE_GUIInterface::EventHandlers& events = gui->events;
  events.OnTerrainWidthChanged.Listen(owner, [this](const std::string& text) { SetDimension(text, 0); });
  events.OnTerrainHeightChanged.Listen(owner, [this](const std::string& text) { SetDimension(text, 1); });
  events.OnTerrainLengthChanged.Listen(owner, [this](const std::string& text) { SetDimension(text, 2); });
  events.OnTerrainBaseTextureChanged.Listen(owner, [this](int index) {
    if (FindTerrain(world_)) {
      LogWarning(
          "LE_LogicTerrain: OnTerrainBaseTextureChanged: terrain base texture cannot be changed after the "
          "terrain was created! If a terrain already exists then you have changed the terrain paint texture "
          "with this call.");
      return;
    }
    m_selectedTextureIndex = index;
    m_terrainDataToCreate = NewDataToCreate();
    ShowInterfaceValues();
  });
  events.OnTerrainBrushChanged.Listen(owner, [this](int index) {
    if (!m_confT.m_brushes.Has(index)) return;
    m_selectedBrushIndex = index;
    m_GUI3dTerrain.m_brushAlphaTexture = m_confT.m_brushes[index];
  });
  events.OnTerrainPaintTextureChanged.Listen(owner, [this](int index) {
    m_selectedTextureIndex = index;
    // With a terrain, ShowInterfaceValues reads the selection back from this field and clamps it
    // to the layers, so it has to be set before that call.
    m_GUI3dTerrain.m_selectedSplatPrototype = index;
    ShowInterfaceValues();
  });
  // The pop-up offers only the textures that the terrain does not have yet.
  events.OnTerrainPaintTextureAdded.Listen(owner, [this](int offered) {
    // The index is a place in the list of unused textures, not in the config. With four textures
    // of which 0 and 2 are on the terrain, m_unusedTextureIndices is {1, 3}, so an offered index
    // of 1 adds texture 3.
    if (offered < 0 || offered >= static_cast<int>(m_unusedTextureIndices.size())) return;
    UR_CommandMgr::Instance().Execute(
        std::make_unique<LE_CmdAddTerrainTexture>(*this, m_unusedTextureIndices[offered]));
  });
  // The slider value is squared, which gives finer control over small brushes: 0.5 becomes 0.25,
  // and ShowInterfaceValues sends the square root back. The floor of 0.002 keeps the size above 0.
  events.OnTerrainEditBrushSizeChanged.Listen(
      owner, [this](float value) { m_GUI3dTerrain.SetSize(std::max(value * value, 0.002f)); });
  events.OnTerrainEditBrushAmountChanged.Listen(owner, [this](float value) {
    const float amount = std::max(value, 0.002f);
    m_GUI3dTerrain.m_amount = m_isHeightRaise ? amount : -amount;
  });
  events.OnTerrainEditBrushTargetValueChanged.Listen(
      owner, [this](float value) { m_GUI3dTerrain.m_targetRelativeValue = value; });
  events.OnTerrainEditDirectionChanged.Listen(owner, [this](float value) {
    // The value is a fraction of a full turn, snapped to steps of 22.5 degrees: 0.3 is 108
    // degrees, or 4.8 steps, which rounds to 5 steps and 112.5 degrees.
    m_GUI3dTerrain.m_directedSmoothAngle = 22.5f * std::nearbyint(value * 360 / 22.5f);
  });
  events.OnTerrainChangeHeightModeChanged.Listen(owner, [this](bool raise) {
    m_isHeightRaise = raise;
    m_GUI3dTerrain.m_amount = raise ? std::abs(m_GUI3dTerrain.m_amount) : -std::abs(m_GUI3dTerrain.m_amount);
  });
  events.OnTerrainIsDirectedSmoothChanged.Listen(owner,
                                                 [this](bool on) { m_GUI3dTerrain.m_isDirectedSmooth = on; });
  events.OnTerrainCreateBtn.Listen(owner, [this] { m_doCreateTerrain = m_doRebuildTerrainTab = true; });
  events.OnTerrainEditModeBtn.Listen(owner, [this](LE_ETerrainEditMode mode) {
    m_GUI3dTerrain.m_editMode = mode;
    // Choosing another mode ends a height read in progress. Update then notices and offers the
    // read button again.
    if (mode != LE_ETerrainEditMode::CHANGE_HEIGHT_TO_TARGET_VALUE)
      m_GUI3dTerrain.m_isReadingTerrainPaintHeight = false;
  });
  events.OnTerrainReadPaintHeightBtn.Listen(owner, [this] {
    m_GUI3dTerrain.m_isReadingTerrainPaintHeight = true;
    m_isShowingHeightRead = true;
    if (Delegates().SetTerrainIsReadingPaintHeight) Delegates().SetTerrainIsReadingPaintHeight(true);
  });
}

// Takes the typed text for axis 0, 1 or 2: width, height or length. Text that is not a whole
// number keeps the old size, and numbers are clamped, so 10 becomes 32.
void LE_LogicTerrain::SetDimension(const std::string& text, int axis) {
  const std::optional<int> parsed = ParseInteger(text);
  if (!parsed) return;
  const auto value = static_cast<float>(std::clamp(*parsed, kSmallestSide, 100000));
  if (axis == 1) {
    m_sizeToCreate.y = value;
  } else {
    m_sizeToCreate[axis] = value;
  }
  // Only a terrain still to be made takes a new size; resizing is not undoable, so it is not offered.
  if (m_terrainDataToCreate) m_terrainDataToCreate = NewDataToCreate();
}

// Sends the current state to the interface, with the size of the terrain if there is one and
// otherwise of the one to be made. It also writes state: with a terrain it rebuilds
// m_unusedTextureIndices and clamps the selected layer. Sizes lose their fraction, so 64.9 shows
// as 64.
void LE_LogicTerrain::ShowInterfaceValues() {
  LE_GUIInterface::Delegates& gui = Delegates();
  const Ref<Terrain> terrain = FindTerrain(world_);
  const Vec3 size = terrain ? terrain->data->size() : m_sizeToCreate;
  if (gui.SetTerrainWidth) gui.SetTerrainWidth(static_cast<int>(size.x));
  if (gui.SetTerrainHeight) gui.SetTerrainHeight(static_cast<int>(size.y));
  if (gui.SetTerrainLength) gui.SetTerrainLength(static_cast<int>(size.z));
  std::vector<Asset<Picture>> all;
  for (const LE_TerrainTexture& texture : m_confT.m_terrainTextures) all.push_back(texture.picture);
  if (gui.SetTerrainBaseTextures) gui.SetTerrainBaseTextures(all, m_selectedTextureIndex);
  if (gui.SetTerrainBrushes)
    gui.SetTerrainBrushes({m_confT.m_brushes.begin(), m_confT.m_brushes.end()}, m_selectedBrushIndex);
  if (gui.SetTerrainEditBrushSize) gui.SetTerrainEditBrushSize(std::sqrt(m_GUI3dTerrain.Size()));
  if (gui.SetTerrainEditBrushAmount) gui.SetTerrainEditBrushAmount(std::abs(m_GUI3dTerrain.m_amount));
  if (gui.SetTerrainEditBrushTargetValue)
    gui.SetTerrainEditBrushTargetValue(m_GUI3dTerrain.m_targetRelativeValue);
  // Without a terrain, m_selectedTextureIndex still means the base texture, so the clamping to
  // layers below must not touch it.
  if (!terrain || !gui.SetTerrainPaintTextures) return;
  std::vector<Asset<Picture>> used, unused;
  std::vector<bool> taken(m_confT.m_terrainTextures.size());
  for (const TerrainLayer& layer : terrain->data->layers()) {
    const int index = m_confT.IndexOf(layer);
    // A layer that matches no configured texture still gets a null picture, so that places in this
    // list stay equal to the terrain's layer indices.
    used.push_back(index >= 0 ? m_confT.m_terrainTextures[index].picture : nullptr);
    if (index >= 0) taken[index] = true;
  }
  m_unusedTextureIndices.clear();
  for (size_t i = 0; i < taken.size(); ++i) {
    if (taken[i]) continue;
    unused.push_back(m_confT.m_terrainTextures[i].picture);
    m_unusedTextureIndices.push_back(static_cast<int>(i));
  }
  const int count = terrain->data->layer_count();
  // A removed layer can leave the selection past the end: with selection 2 and two layers left it
  // becomes 1. With no layers the upper bound is held at 0, since clamp needs a range that is not
  // reversed.
  m_selectedTextureIndex = std::clamp(m_GUI3dTerrain.m_selectedSplatPrototype, 0, std::max(count - 1, 0));
  m_GUI3dTerrain.m_selectedSplatPrototype = m_selectedTextureIndex;
  const bool can_add =
      count < static_cast<int>(m_confT.m_terrainTextures.size()) && count < m_confT.m_maxTextureCount;
  gui.SetTerrainPaintTextures(used, unused, m_selectedTextureIndex, can_add);
}

void LE_LogicTerrain::CreateOrRecycleTerrainWithUIUpdate(const Asset<TerrainData>& p_terrainData,
                                                         int p_terrainBaseTextureIndex) {
  (void)p_terrainBaseTextureIndex;  // The data was made with it.
  if (!CreateOrRecycleTerrain(world_, m_confT, p_terrainData)) return;
  // Before a redo this holds data that the undo prepared; dropping it keeps later size changes
  // from preparing another terrain while one exists.
  m_terrainDataToCreate = nullptr;
  m_doRebuildTerrainTab = true;
  m_GUI3dTerrain.SetSize(m_GUI3dTerrain.Size());
  if (Delegates().SetTerrainUIMode) Delegates().SetTerrainUIMode(ETerrainUIMode::EDIT);
}

void LE_LogicTerrain::DestroyOrResetTerrainWithUIUpdate() {
  // With a terrain that the scene brought, it goes back to how it came rather than away.
  if (m_confT.m_defaultTerrainData) {
    // A copy goes in, so later edits do not reach the default data and it can be put back again.
    // The interface stays in edit mode, because a terrain still exists.
    CreateOrRecycleTerrain(world_, m_confT, m_confT.m_defaultTerrainData->Copy());
    m_GUI3dTerrain.RemoveTerrainManager();
    m_doRebuildTerrainTab = true;
    return;
  }
  DestroyOrResetTerrain(world_);
  m_GUI3dTerrain.RemoveTerrainManager();
  m_GUI3dTerrain.HideCursor();
  m_terrainDataToCreate = NewDataToCreate();
  m_doRebuildTerrainTab = true;
  if (Delegates().SetTerrainUIMode) Delegates().SetTerrainUIMode(ETerrainUIMode::CREATE);
}

bool LE_LogicTerrain::AddTerrainTexture(int p_textureIndex) {
  const Ref<Terrain> terrain = FindTerrain(world_);
  if (!terrain || !m_confT.m_terrainTextures.Has(p_textureIndex)) {
    LogError("LE_LogicTerrain: AddTerrainTexture: could not find given texture in TerrainTextureConfig!");
    return false;
  }
  terrain->data->AddLayer(m_confT.LayerOf(p_textureIndex));
  // The new layer is the last one, and it becomes the layer to paint with.
  m_GUI3dTerrain.m_selectedSplatPrototype = terrain->data->layer_count() - 1;
  m_doRebuildTerrainTab = true;
  LE_EventInterface::OnChangeLevelData.Raise(this, {LE_ELevelDataChangeType::TERRAIN_TEXTURES});
  return true;
}

bool LE_LogicTerrain::RemoveTerrainTexture(int p_textureIndex) {
  const Ref<Terrain> terrain = FindTerrain(world_);
  if (!terrain) {
    LogError("LE_LogicTerrain: RemoveTerrainTexture: terrain has no splat textures set!");
    return false;
  }
  const std::vector<TerrainLayer>& layers = terrain->data->layers();
  // The terrain's layers are searched by colour and grain, and the first match is taken. Two
  // textures alike in both cannot be told apart here.
  const TerrainLayer wanted = m_confT.LayerOf(p_textureIndex);
  for (int i = 0; i < static_cast<int>(layers.size()); ++i) {
    if (layers[i].color == wanted.color && layers[i].grain == wanted.grain) {
      // The list being looped over is the terrain's own and changes with this call, so the loop
      // must end right after it.
      terrain->data->RemoveLayer(i);
      m_doRebuildTerrainTab = true;
      LE_EventInterface::OnChangeLevelData.Raise(this, {LE_ELevelDataChangeType::TERRAIN_TEXTURES});
      return true;
    }
  }
  LogError("LE_LogicTerrain: RemoveTerrainTexture: given texture is not a splat texture of the terrain!");
  return false;
}

// Brings the tab in line with the loaded level, which may or may not have a terrain, and drops the
// manager that was in use before the load.
void LE_LogicTerrain::OnLevelLoaded() {
  const bool exists = static_cast<bool>(FindTerrain(world_));
  m_terrainDataToCreate = exists ? nullptr : NewDataToCreate();
  m_GUI3dTerrain.RemoveTerrainManager();
  if (Delegates().SetTerrainUIMode)
    Delegates().SetTerrainUIMode(exists ? ETerrainUIMode::EDIT : ETerrainUIMode::CREATE);
  m_doRebuildTerrainTab = true;
}

void LE_LogicTerrain::Update() {
  if (m_doCreateTerrain && m_terrainDataToCreate) {
    m_doCreateTerrain = false;
    // Moving the data hands it to the command, which keeps it for redo. A successful creation sets
    // m_doRebuildTerrainTab, so the block below refreshes the tab in this same call.
    UR_CommandMgr::Instance().Execute(std::make_unique<LE_CmdCreateTerrain>(
        *this, m_selectedTextureIndex, std::move(m_terrainDataToCreate)));
  }
  if (m_doRebuildTerrainTab) {
    m_doRebuildTerrainTab = false;
    ShowInterfaceValues();
  }
  // While a height is being read the target sliders show it; once it is read, the button is offered again.
  if (m_isShowingHeightRead) {
    LE_GUIInterface::Delegates& gui = Delegates();
    // Sent before the end of the read is tested, so the value from the finished read still reaches
    // the slider.
    if (gui.SetTerrainEditBrushTargetValue)
      gui.SetTerrainEditBrushTargetValue(m_GUI3dTerrain.m_targetRelativeValue);
    if (!m_GUI3dTerrain.m_isReadingTerrainPaintHeight) {
      m_isShowingHeightRead = false;
      if (gui.SetTerrainIsReadingPaintHeight) gui.SetTerrainIsReadingPaintHeight(false);
    }
  }
}

}  // namespace zav
