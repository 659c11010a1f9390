#include "editor/level_editor/le_level_editor_main.h"

#include "editor/level_editor/gizmo/cpg_camera_perspective_gizmo.h"
#include "editor/level_editor/le_config_terrain.h"
#include "editor/level_editor/le_event_interface.h"
#include "editor/level_editor/le_logic_level.h"
#include "editor/level_editor/objects/le_gui3d_object.h"
#include "editor/level_editor/objects/le_logic_objects.h"
#include "editor/level_editor/objects/le_object.h"
#include "editor/level_editor/objects/le_object_commands.h"
#include "editor/level_editor/objects/le_object_map.h"
#include "editor/level_editor/terrain/le_gui3d_terrain.h"
#include "editor/level_editor/terrain/le_logic_terrain.h"
#include "editor/level_editor/undo/ur_command_mgr.h"
#include "platform/input/input.h"
#include "platform/physics/terrain_collider.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/template.h"
#include "platform/terrain/terrain.h"
#include "platform/ui/ui.h"

namespace zav {
namespace {

constexpr float kTurnPerScreen = 300;  // Degrees for a drag across the whole screen.
constexpr float kEdge = 4;  // Pixels at the screen's edge where a touch counts as over the interface.

}  // namespace

ZAV_COMPONENT(LE_LevelEditorMain) {
  ZAV_FIELDS(IS_WITH_CAMERA_PERSPECTIVE_GIZMO, CAMERA_PERSPECTIVE_GIZMO_LAYER, IS_CAMERA_MOVEMENT,
             IS_TERRAIN_EDITOR, IS_OBJECT_EDITOR, UNDO_REDO_MEMORY_LIMIT, CAMERA_SPEED, ROOT_OBJECT_MAP,
             m_camPivot, IsUndoable, IsRedoable, IsReady);
  ZAV_ACTIONS(Undo, Redo);
}

Ref<LE_LevelEditorMain> LE_LevelEditorMain::Instance(World& world) {
  return world.FindFirst<LE_LevelEditorMain>();
}

void LE_LevelEditorMain::ExecuteWhenReady(std::function<void()> action) {
  m_executeWhenReady.push_back(std::move(action));
}

bool LE_LevelEditorMain::IsUndoable() const { return UR_CommandMgr::Instance().IsUndoable(); }
bool LE_LevelEditorMain::IsRedoable() const { return UR_CommandMgr::Instance().IsRedoable(); }
void LE_LevelEditorMain::Undo() { UR_CommandMgr::Instance().Undo(); }
void LE_LevelEditorMain::Redo() { UR_CommandMgr::Instance().Redo(); }

void LE_LevelEditorMain::OnCreate() {
  if (!LE_GUIInterface::Instance(world()))
    LogError("LE_LevelEditorMain: a LE_GUIInterface object must be added to the scene!");
  if (!Get<LE_ConfigTerrain>()) {
    LogError(
        "LE_LevelEditorMain: a LE_ConfigTerrain component must be added to the game object with the "
        "LE_LevelEditorMain script!");
    object().Add<LE_ConfigTerrain>();
  }
  if (!Camera::Main(world())) LogError("LE_LevelEditorMain: Start: could not find main camera!");
  UR_CommandMgr& undo = UR_CommandMgr::Instance();
  undo.Reset();
  undo.SetIsDestroyedOnSceneLoad(world(), true);
  undo.SetStoredBytesLimit(static_cast<int64_t>(UNDO_REDO_MEMORY_LIMIT) << 20);
  LE_Object::ResetUIDs();
  if (IS_OBJECT_EDITOR) m_GUI3dObject = object().Add<LE_GUI3dObject>();
  if (const Ref<Camera> camera = Camera::Main(world()))
    m_camPivot = camera->object().position() + camera->object().forward() * 100.0f;
  LE_EventInterface::OnChangeLevelData.Listen(*this,
                                              [this](const std::any&, const LE_LevelDataChangedEvent&) {
                                                m_lastChangeFrame = static_cast<int>(clock().frame);
                                              });
  LE_EventInterface::OnLoadedLevelInEditor.Listen(*this,
                                                  [](const std::any&) { UR_CommandMgr::Instance().Reset(); });
  if (const Ref<LE_GUIInterface> gui = LE_GUIInterface::Instance(world())) {
    gui->events.OnEditModeBtn.Listen(*this, [this](LE_EEditMode mode) {
      m_editMode = mode;
      if (mode != LE_EEditMode::TERRAIN && m_GUI3dTerrain) m_GUI3dTerrain->HideCursor();
      if (mode != LE_EEditMode::OBJECT && m_GUI3dObject) m_GUI3dObject->Select(nullptr);
    });
    gui->events.OnUndoBtn.Listen(*this, [this] { Undo(); });
    gui->events.OnRedoBtn.Listen(*this, [this] { Redo(); });
  }
}

void LE_LevelEditorMain::OnDestroy() {
  UR_CommandMgr::Instance().Reset();
  m_executeWhenReady.clear();
  m_logicObjects.reset();
  m_logicTerrain.reset();
  m_logicLevel.reset();
}

void LE_LevelEditorMain::FirstUpdate() {
  if (!Get<LE_ConfigLevel>()) {
    LogError(
        "LE_LevelEditorMain: a LE_ConfigLevel component must be added to the game object with the "
        "LE_LevelEditorMain script!");
    object().Add<LE_ConfigLevel>();
  }
  const Ref<LE_GUIInterface> gui = LE_GUIInterface::Instance(world());
  if (gui && !gui->delegates.IsCursorOverUI) {
    LogWarning(
        "LE_LevelEditorMain: you have not setup LE_GUIInterface.delegates.IsCursorOverUI. Terrain might be "
        "edited behind UI while the user interacts with the UI, same is true for object placement!");
  }
  if (IS_TERRAIN_EDITOR) {
    SetUpDefaultTerrain(*Get<LE_ConfigTerrain>());
    m_GUI3dTerrain = object().Add<LE_GUI3dTerrain>();
    m_logicTerrain = std::make_unique<LE_LogicTerrain>(*this, *Get<LE_ConfigTerrain>(), *m_GUI3dTerrain);
  }
  if (m_GUI3dObject)
    m_logicObjects = std::make_unique<LE_LogicObjects>(*this, m_GUI3dObject, ROOT_OBJECT_MAP);
  m_logicLevel = std::make_unique<LE_LogicLevel>(*this, *Get<LE_ConfigLevel>(), *Get<LE_ConfigTerrain>(),
                                                 m_logicTerrain.get());
  if (IS_WITH_CAMERA_PERSPECTIVE_GIZMO) {
    if (const Asset<Template> cube = resources().Find<Template>("Editor/ViewCube")) {
      const int layer = CAMERA_PERSPECTIVE_GIZMO_LAYER;
      Object& made = world().Instantiate(
          *cube, {.position = Vec3(0, 10000, 0), .prepare = [layer](Object& root) {
                    if (const Ref<CPG_CameraPerspectiveGizmo> gizmo = root.Get<CPG_CameraPerspectiveGizmo>())
                      gizmo->m_layerToUse = layer;
                  }});
      made.SetName("CPG_CameraPerspectiveGizmo(Clone)");
      m_cameraPerspectiveGizmo = made.Get<CPG_CameraPerspectiveGizmo>();
    }
  }
  m_isFirstUpdateInitialized = true;
}

// Editing never changes the terrain that the scene brought: it works on a copy.
void LE_LevelEditorMain::SetUpDefaultTerrain(LE_ConfigTerrain& config) {
  const Ref<Terrain> terrain = config.m_customDefaultTerrain;
  if (!terrain || !terrain->data) return;
  if (!terrain->Get<TerrainCollider>())
    LogError(
        "LE_LevelEditorMain: the CustomDefaultTerrain assigned to LE_ConfigTerrain must have a collider!");
  // Its paints become those of the editor's list, so that a level file can name them.
  const TerrainData& brought = *terrain->data;
  const int layers = std::min(brought.layer_count(), std::max(config.m_maxTextureCount, 1));
  std::vector<TerrainLayer> paints;
  for (int i = 0; i < layers; ++i) paints.push_back(config.LayerOf(i));
  const int side = brought.weight_resolution(), resolution = brought.resolution();
  auto ground = MakeAsset<TerrainData>(resolution, brought.size(), side, paints);
  ground->SetHeights(0, 0, brought.GetHeights({0, 0, resolution, resolution}));
  ground->SetWeights(0, 0, brought.GetWeights({0, 0, side, side}));
  config.m_defaultTerrainData = ground;
  terrain->object().SetName("Terrain");
  LE_LogicTerrain::CreateOrRecycleTerrain(world(), config, ground->Copy());
  LE_EventInterface::OnChangeLevelData.Raise(this, {LE_ELevelDataChangeType::TERRAIN_LOADED_DEFAULT});
}

bool LE_LevelEditorMain::IsCursorOverUI() {
  const Ref<LE_GUIInterface> gui = LE_GUIInterface::Instance(world());
  bool over = gui && gui->delegates.IsCursorOverUI && gui->delegates.IsCursorOverUI();
  // The mouse counts as well as touches, so that a click on a panel never reaches the ground behind it; but
  // while fingers are down, a mouse left resting on a panel is not what points.
  const Input& input = Use<Input>();
  const bool mouse = input.touches().empty();
  over = over || (mouse && Use<Ui>().IsOverInterface(input.mouse_position()));
  if (m_cameraPerspectiveGizmo) {
    const Rect cube = m_cameraPerspectiveGizmo->PixelRect();
    const auto inside = [&](Vec2 at) {
      return at.x >= cube.x && at.y >= cube.y && at.x < cube.x + cube.width && at.y < cube.y + cube.height;
    };
    over = over || (mouse && inside(input.mouse_position()));
    for (const Touch& touch : input.touches()) over = over || inside(touch.position);
  }
  const int frame = static_cast<int>(clock().frame);
  if (over) {
    m_lastGUITouchFrame = frame;
    return true;
  }
  return frame - m_lastGUITouchFrame < 2;
}

void LE_LevelEditorMain::FeedCursors() {
  const Input& input = Use<Input>();
  const bool touch = !input.touches().empty();
  const Vec2 screen = touch ? input.touches().front().position : input.mouse_position();
  const bool pressed =
      touch ? input.touches().size() == 1 && input.touches().front().phase != TouchPhase::kEnded
            : input.Held(MouseButton::kLeft) && !input.Held(Key::kLeftAlt);
  const bool over_ui = IsCursorOverUI();
  if (pressed && !m_wasPressed) m_pressBeganOverUI = over_ui;
  m_wasPressed = pressed;
  const bool usable = !over_ui && !(pressed && m_pressBeganOverUI);
  const Ref<LE_GUIInterface> gui = LE_GUIInterface::Instance(world());
  const bool dragging = gui && gui->delegates.IsObjectDragged && gui->delegates.IsObjectDragged();

  if (m_GUI3dTerrain) {
    m_GUI3dTerrain->m_isInteractable = usable && m_editMode == LE_EEditMode::TERRAIN;
    m_GUI3dTerrain->m_isTouchInput = touch;
    if (m_GUI3dTerrain->m_isInteractable) m_GUI3dTerrain->SetCursorPosition(screen);
    m_GUI3dTerrain->ShowBrush(m_GUI3dTerrain->m_isInteractable && m_GUI3dTerrain->m_isCursorOverSomething);
    m_GUI3dTerrain->SetIsCursorAction(m_editMode == LE_EEditMode::TERRAIN && pressed);
  }
  if (m_GUI3dObject) {
    m_GUI3dObject->m_isInteractable = !over_ui && m_editMode == LE_EEditMode::OBJECT;
    m_GUI3dObject->UpdateCursor(screen, pressed && usable, dragging);
  }
}

void LE_LevelEditorMain::MoveCamera(Camera& camera) {
  if (!IS_CAMERA_MOVEMENT) return;
  const Input& input = Use<Input>();
  Object& eye = camera.object();
  const float seconds = clock().unscaled_delta;
  if (!Use<Ui>().typing()) {
    Vec3 move;
    if (input.Held(Key::kW)) move += kForward;
    if (input.Held(Key::kS)) move -= kForward;
    if (input.Held(Key::kD)) move += kRight;
    if (input.Held(Key::kA)) move -= kRight;
    if (input.Held(Key::kE)) move += kUp;
    if (input.Held(Key::kQ)) move -= kUp;
    const float speed = CAMERA_SPEED * (input.Held(Key::kLeftShift) ? 3.0f : 1.0f);
    const Vec3 step = eye.rotation() * move * speed * seconds;
    eye.SetPosition(eye.position() + step);
    m_camPivot += step;
  }
  const Rect view = camera.PixelRect();
  const Vec2 screen_size(std::max(view.width, 1.0f), std::max(view.height, 1.0f));
  const Vec2 delta = input.mouse_delta();
  const bool over_ui = Use<Ui>().IsOverInterface(input.mouse_position());
  if (input.Held(MouseButton::kRight) && glm::dot(delta, delta) > 0) {
    // Turns in place, as a head does.
    Vec3 angles = eye.euler();
    angles.x =
        std::clamp(DeltaAngle(0, angles.x) - delta.y / screen_size.y * kTurnPerScreen * 0.5f, -89.0f, 89.0f);
    angles.y += delta.x / screen_size.x * kTurnPerScreen * 0.5f;
    eye.SetEuler({angles.x, angles.y, 0});
    m_camPivot = eye.position() + eye.forward() * glm::distance(eye.position(), m_camPivot);
  } else if (input.Held(MouseButton::kLeft) && input.Held(Key::kLeftAlt) && glm::dot(delta, delta) > 0) {
    // Circles the pivot.
    eye.RotateAround(m_camPivot, kUp, delta.x / screen_size.x * kTurnPerScreen);
    eye.RotateAround(m_camPivot, eye.right(), -delta.y / screen_size.y * kTurnPerScreen);
    eye.LookAt(m_camPivot, eye.up().y >= 0 ? kUp : -kUp);
  } else if (input.Held(MouseButton::kMiddle) && glm::dot(delta, delta) > 0) {
    const float distance = std::max(glm::distance(eye.position(), m_camPivot), 10.0f);
    const Vec3 step = eye.rotation() * Vec3(-delta.x, -delta.y, 0) * (distance / screen_size.x);
    eye.SetPosition(eye.position() + step);
    m_camPivot += step;
  }
  if (!over_ui && input.wheel().y != 0 && camera.orthographic) {
    camera.orthographic_size =
        std::clamp(camera.orthographic_size * (1 - input.wheel().y * 0.1f), 5.0f, 1000.0f);
  } else if (!over_ui && input.wheel().y != 0) {
    const float distance = std::max(glm::distance(eye.position(), m_camPivot), 10.0f);
    eye.SetPosition(eye.position() + eye.forward() * input.wheel().y * distance * 0.1f);
  }
  // Two fingers: the midpoint pans and the spread zooms.
  const std::vector<Touch>& touches = input.touches();
  if (touches.size() == 2) {
    const Vec2 mid_delta = (touches[0].delta + touches[1].delta) * 0.5f;
    const float spread_before =
        glm::distance(touches[0].position - touches[0].delta, touches[1].position - touches[1].delta);
    const float spread = glm::distance(touches[0].position, touches[1].position);
    const float distance = std::max(glm::distance(eye.position(), m_camPivot), 10.0f);
    const Vec3 step = eye.rotation() * Vec3(-mid_delta.x, -mid_delta.y, 0) * (distance / screen_size.x) +
                      eye.forward() * (spread - spread_before) * (distance / screen_size.x);
    eye.SetPosition(eye.position() + step);
    m_camPivot += step;
  }
}

void LE_LevelEditorMain::KeyCombinations() {
  const Input& input = Use<Input>();
  if (Use<Ui>().typing()) return;
  if (m_GUI3dObject && m_editMode == LE_EEditMode::OBJECT && input.Pressed(Key::kF))
    m_GUI3dObject->FocusSelected();
  const bool ctrl = input.Held(Key::kLeftCtrl) || input.Held(Key::kRightCtrl);
  const bool shift = input.Held(Key::kLeftShift) || input.Held(Key::kRightShift);
  if (!ctrl) return;
  if (!shift && input.Released(Key::kZ)) Undo();
  if (input.Released(Key::kY) || (shift && input.Released(Key::kZ))) Redo();
}

void LE_LevelEditorMain::OnFrame() {
  if (!m_isFirstUpdateInitialized) FirstUpdate();
  if (m_cameraPerspectiveGizmo) {
    m_cameraPerspectiveGizmo->m_pivot = m_camPivot;
    const Input& input = Use<Input>();
    if (input.Pressed(MouseButton::kLeft)) m_cameraPerspectiveGizmo->HandleClick(input.mouse_position());
    for (const Touch& touch : input.touches()) {
      if (touch.phase == TouchPhase::kBegan) m_cameraPerspectiveGizmo->HandleClick(touch.position);
    }
  }
  if (m_logicTerrain) m_logicTerrain->Update();
  if (m_logicObjects) m_logicObjects->Update();
  FeedCursors();
  if (const Ref<Camera> camera = Camera::Main(world())) MoveCamera(*camera);
  KeyCombinations();
  if (!m_executeWhenReady.empty()) {
    std::vector<std::function<void()>> actions = std::exchange(m_executeWhenReady, {});
    for (const auto& action : actions) action();
  }
}

}  // namespace zav
