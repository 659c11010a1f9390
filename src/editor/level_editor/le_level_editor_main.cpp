/*
 * Runs the level editor frame by frame and ties the devices, the interface, the undo history and
 * the terrain, object and level logic together. OnCreate prepares the history, the object GUI, the
 * input and the listeners, while the logic waits for FirstUpdate in the first OnFrame. In each
 * frame the interface test comes first, then the logic and the input are updated, and FeedCursors
 * hands the stored cursor to the terrain and object GUIs according to the tab in use. Key
 * combinations and the pivot follow, and queued actions run last.
 */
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
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/physics/terrain_collider.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/layer_mask.h"
#include "platform/scene/template.h"
#include "platform/terrain/terrain.h"
#include "platform/ui/ui.h"

namespace zav {
namespace {

constexpr float kOrthoOffsetShare = 0.2f;  // Of the far clip: how far the camera backs off for a flat view.
constexpr float kViewCubeShare = 0.2f;     // Of the screen's height: the side of the view cube's square.
constexpr std::string_view kViewCubeLayerName = "CameraPerspectiveGizmo";

}  // namespace

ZAV_COMPONENT(LE_LevelEditorMain) {
  ZAV_FIELDS(IS_WITH_CAMERA_PERSPECTIVE_GIZMO, CAMERA_PERSPECTIVE_GIZMO_LAYER, IS_OBLIQUE_FOCUS_CENTERING,
             IS_CAMERA_MOVEMENT, IS_TERRAIN_EDITOR, IS_OBJECT_EDITOR, UNDO_REDO_MEMORY_LIMIT, ROOT_OBJECT_MAP,
             m_camPivot, IsUndoable, IsRedoable, IsReady);
  ZAV_ACTIONS(Undo, Redo);
}

Ref<LE_LevelEditorMain> LE_LevelEditorMain::Instance(World& world) {
  return world.FindFirst<LE_LevelEditorMain>();
}

// The action is always queued, even when the editor is already set up, and runs at the end of an
// OnFrame. By then FirstUpdate has run.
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
  // Added when missing, because FirstUpdate dereferences it without a test.
  if (!Get<LE_ConfigTerrain>()) {
    LogError(
        "LE_LevelEditorMain: a LE_ConfigTerrain component must be added to the game object with the "
        "LE_LevelEditorMain script!");
    object().Add<LE_ConfigTerrain>();
  }
  if (!Camera::Main(world())) LogError("LE_LevelEditorMain: Start: could not find main camera!");
  UR_CommandMgr& undo = UR_CommandMgr::Instance();
  // The history is reached through a shared instance, so it is emptied here to keep commands from
  // before this editor out of it.
  undo.Reset();
  undo.SetIsDestroyedOnSceneLoad(world(), true);
  // The limit is given in units of 2^20 bytes: 256 becomes 268435456. The cast comes before the
  // shift, since a limit of 2048 would already overflow a 32-bit int.
  undo.SetStoredBytesLimit(static_cast<int64_t>(UNDO_REDO_MEMORY_LIMIT) << 20);
  LE_Object::ResetUIDs();
  if (IS_OBJECT_EDITOR) {
    // The object GUI exists from here on, but its logic is made in FirstUpdate, which tests this
    // field and not IS_OBJECT_EDITOR.
    m_GUI3dObject = object().Add<LE_GUI3dObject>();
    m_GUI3dObject->m_onFocused = [this](Vec3 point, float distance) { OnObjectFocused(point, distance); };
  }
  m_input = std::make_unique<LE_Input>(*this, *this);
  // Until an object is focused, the camera turns about a point 100 ahead of where it starts.
  if (const Ref<Camera> camera = Camera::Main(world()))
    m_camPivot = camera->object().position() + camera->object().forward() * 100.0f;
  LE_EventInterface::OnChangeLevelData.Listen(*this,
                                              [this](const std::any&, const LE_LevelDataChangedEvent&) {
                                                m_lastChangeFrame = static_cast<int>(clock().frame);
                                              });
  // Commands recorded before a load belong to the level that was replaced, so undo must not step
  // back across it.
  LE_EventInterface::OnLoadedLevelInEditor.Listen(*this,
                                                  [](const std::any&) { UR_CommandMgr::Instance().Reset(); });
  if (const Ref<LE_GUIInterface> gui = LE_GUIInterface::Instance(world())) {
    // Leaving a tab clears what it showed in the level: the terrain cursor is hidden, or the
    // object selection is dropped.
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
  // The callback holds this component, and the object GUI is a component of its own, so the link
  // is cut before the rest is taken down.
  if (m_GUI3dObject) m_GUI3dObject->m_onFocused = nullptr;
  // Actions still waiting are dropped without being run.
  m_executeWhenReady.clear();
  m_logicObjects.reset();
  if (m_input) m_input->Destroy();
  m_input.reset();
  m_logicTerrain.reset();
  m_logicLevel.reset();
}

// Done in the first frame and not in OnCreate, so that other components can fill the interface's
// delegates while they are created. It checks those delegates and builds the logic from the
// settings.
void LE_LevelEditorMain::FirstUpdate() {
  if (!Get<LE_ConfigLevel>()) {
    LogError(
        "LE_LevelEditorMain: a LE_ConfigLevel component must be added to the game object with the "
        "LE_LevelEditorMain script!");
    object().Add<LE_ConfigLevel>();
  }
  const Ref<LE_GUIInterface> gui = LE_GUIInterface::Instance(world());
  // A missing interface was already reported in OnCreate, so the warning is just for an interface
  // without this delegate.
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
  // The level logic gets a plain pointer to the terrain logic, which this component goes on
  // owning. It is null when the terrain editor is switched off.
  m_logicLevel = std::make_unique<LE_LogicLevel>(*this, *Get<LE_ConfigLevel>(), *Get<LE_ConfigTerrain>(),
                                                 m_logicTerrain.get());
  if (IS_WITH_CAMERA_PERSPECTIVE_GIZMO) SetUpViewCube();
  if (IS_OBLIQUE_FOCUS_CENTERING) {
    if (!gui || !gui->delegates.GetObliqueCameraPerspectiveRightPixelOffset) {
      LogError(
          "LE_LevelEditorMain: IS_OBLIQUE_FOCUS_CENTERING is true, but you have not provided the "
          "LE_GUIInterface.delegates.GetObliqueCameraPerspectiveRightPixelOffset delegate! Provide it to "
          "bring "
          "focused objects in the center of the visible (not covered by UI) screen area!");
    } else {
      SetObliqueFocusProjectionMatrix(true);
    }
  }
  // Set last: OnFrame reads it to tell the set-up frame from later ones, and does not place the
  // view cube again for a new screen size before it is set.
  m_isFirstUpdateInitialized = true;
}

void LE_LevelEditorMain::SetUpViewCube() {
  // Placed twice on purpose. This call sets the rectangle that IsCursorOverUI tests, even if no
  // cube can be made below; the call after the creation gives the cube itself its size and
  // position.
  PlaceViewCube();
  CheckViewCubeLayerName();
  const int layer = CAMERA_PERSPECTIVE_GIZMO_LAYER;
  if (layer < 0 || layer > 31) {
    LogError("LE_LevelEditorMain: CAMERA_PERSPECTIVE_GIZMO_LAYER '{}' is not a layer (0 to 31)!", layer);
    return;
  }
  const Ref<Camera> camera = Cam();
  m_cameraPerspectiveGizmo = CPG_CameraPerspectiveGizmo::Create(world(), camera, layer);
  if (!m_cameraPerspectiveGizmo) return;
  // Far above the origin, to keep the cube away from the level.
  m_cameraPerspectiveGizmo->object().SetPosition(Vec3(0, 10000, 0));
  // A far clip of 1000 makes the camera back off by 200 in a flat view.
  m_cameraPerspectiveGizmo->m_orthoOffset = camera->far_clip * kOrthoOffsetShare;
  // The main camera stops drawing the cube's layer, or the cube could turn up in the view of the
  // level too.
  camera->mask = camera->mask.Without(layer);
  PlaceViewCube();
  // A flat view starts at about the size of what is nearest, and the picture is centred again on the way
  // back.
  m_cameraPerspectiveGizmo->m_onBeforeSwitchToOrthographic.Listen(*this, [this] {
    if (IS_OBLIQUE_FOCUS_CENTERING) SetObliqueFocusProjectionMatrix(false);
    if (const Ref<Camera> camera = Cam())
      camera->orthographic_size =
          std::clamp(EstimateDistanceToLevel(EEstimateDistanceMode::NEAREST), 5.0f, 60.0f);
  });
  m_cameraPerspectiveGizmo->m_onAfterSwitchToPerspective.Listen(*this, [this] {
    if (IS_OBLIQUE_FOCUS_CENTERING) SetObliqueFocusProjectionMatrix(true);
  });
}

// Again whenever the screen changes size, since the corner moves with it.
void LE_LevelEditorMain::PlaceViewCube() {
  const Ref<Camera> camera = Cam();
  // Without a camera or a usable size nothing is stored, so a later frame tries again.
  if (!camera) return;
  const Vec2 screen = camera->PixelRect().size();
  if (screen.x <= 0 || screen.y <= 0) return;
  // A stored size of zero means that the cube was never placed, which keeps the error below to a
  // single report.
  const bool first = m_placedForScreen == Vec2(0);
  m_placedForScreen = screen;
  const float aspect = screen.x / screen.y;
  const Ref<LE_GUIInterface> gui = LE_GUIInterface::Instance(world());
  float right = 0;
  if (gui && gui->delegates.GetCameraPerspectiveGizmoRightPixelOffset) {
    right = gui->delegates.GetCameraPerspectiveGizmoRightPixelOffset();
    // Dividing by the aspect makes the area square. On a screen of 1600 by 800 both sides are 160,
    // and with an offset of 265 the rectangle starts at x 1175, measured from the top left.
    const float width = screen.x * kViewCubeShare / aspect, height = screen.y * kViewCubeShare;
    m_perspectiveGizmoRect = {screen.x - right - width, 0, width, height};
  } else if (first) {
    LogError(
        "LE_LevelEditorMain: LE_GUIInterface.delegates.GetCameraPerspectiveGizmoRightPixelOffset was not set "
        "from the UI scripts! The camera perspective gizmo cannot be placed to the right screen position! To "
        "set this delegate use 'LE_GUIInterface.Instance.delegates.GetCameraPerspectiveGizmoRightPixelOffset "
        "= ...' in one of the Start functions of your scripts!");
  }
  if (!m_cameraPerspectiveGizmo) return;
  m_cameraPerspectiveGizmo->m_relativeScreenSize = kViewCubeShare;
  // The cube's centre as a share of the screen, measured from the bottom left. On that same screen
  // x is 1 - 0.05 - 0.165625 = 0.784375, which is pixel 1255, the middle of the rectangle that
  // starts at 1175. The height is 0.9.
  m_cameraPerspectiveGizmo->m_relativeScreenPos =
      Vec2(1 - kViewCubeShare / 2 / aspect - right / screen.x, 1 - kViewCubeShare / 2);
}

// A name that is missing or different brings just a warning, and the layer is used all the same.
void LE_LevelEditorMain::CheckViewCubeLayerName() const {
  const int layer = CAMERA_PERSPECTIVE_GIZMO_LAYER;
  const std::string_view name = LayerName(layer);
  if (name.empty()) {
    LogWarning(
        "LE_LevelEditorMain: Inspector property 'CAMERA_PERSPECTIVE_GIZMO_LAYER' is set to '{}', but this "
        "layer has no name! Please name the layer 'CameraPerspectiveGizmo' or change the value of the "
        "property 'CAMERA_PERSPECTIVE_GIZMO_LAYER'!",
        layer);
  } else if (name != kViewCubeLayerName) {
    LogWarning(
        "LE_LevelEditorMain: Inspector property 'CAMERA_PERSPECTIVE_GIZMO_LAYER' is set to '{}', but the "
        "name of this layer is '{}'! Is this intended? If not, please name the layer "
        "'CameraPerspectiveGizmo' "
        "or change the value of the property 'CAMERA_PERSPECTIVE_GIZMO_LAYER'!",
        layer, name);
  }
}

// Editing never changes the terrain that the scene brought: it works on a copy.
void LE_LevelEditorMain::SetUpDefaultTerrain(LE_ConfigTerrain& config) {
  const Ref<Terrain> terrain = config.m_customDefaultTerrain;
  // With no custom terrain, or one without data, the settings stay as they are and no event is
  // raised.
  if (!terrain || !terrain->data) return;
  if (!terrain->Get<TerrainCollider>())
    LogError(
        "LE_LevelEditorMain: the CustomDefaultTerrain assigned to LE_ConfigTerrain must have a collider!");
  // Its paints become those of the editor's list, so that a level file can name them.
  const TerrainData& brought = *terrain->data;
  // At most as many paints as the editor allows, with an allowance of at least one: 6 brought
  // layers and a limit of 4 give 4.
  const int layers = std::min(brought.layer_count(), std::max(config.m_maxTextureCount, 1));
  std::vector<TerrainLayer> paints;
  for (int i = 0; i < layers; ++i) paints.push_back(config.LayerOf(i));
  const int side = brought.weight_resolution(), resolution = brought.resolution();
  auto ground = MakeAsset<TerrainData>(resolution, brought.size(), side, paints);
  ground->SetHeights(0, 0, brought.GetHeights({0, 0, resolution, resolution}));
  ground->SetWeights(0, 0, brought.GetWeights({0, 0, side, side}));
  // The settings keep this data as the default, and the terrain in the scene gets a copy, so that
  // edits do not reach the default.
  config.m_defaultTerrainData = ground;
  terrain->object().SetName("Terrain");
  LE_LogicTerrain::CreateOrRecycleTerrain(world(), config, ground->Copy());
  LE_EventInterface::OnChangeLevelData.Raise(this, {LE_ELevelDataChangeType::TERRAIN_LOADED_DEFAULT});
}

// True if the interface's delegate, the interface under the mouse or the corner of the view cube
// claims the pointer, and also for one frame after the last such claim.
bool LE_LevelEditorMain::IsCursorOverUI() {
  const Ref<LE_GUIInterface> gui = LE_GUIInterface::Instance(world());
  bool over = gui && gui->delegates.IsCursorOverUI && gui->delegates.IsCursorOverUI();
  // The mouse counts as well as touches, so that a click on a panel never reaches the ground behind it; but
  // while fingers are down, a mouse left resting on a panel is not what points.
  const Input& input = Use<Input>();
  const bool mouse = input.touches().empty();
  over = over || (mouse && Use<Ui>().IsOverInterface(input.mouse_position()));
  // The cube's corner, with the pointer measured from the top left as the corner is.
  if (!over && IS_WITH_CAMERA_PERSPECTIVE_GIZMO) {
    const Vec2 screen = Use<Device>().screen_size;
    const auto inside = [&](Vec2 at) {
      // Input positions count from the bottom, so y is turned over: 790 on a screen 800 high
      // becomes 10. Clamping makes a pointer outside the screen count as being at its edge.
      return m_perspectiveGizmoRect.Contains(glm::clamp(Vec2(at.x, screen.y - at.y), Vec2(0), screen));
    };
    // A mouse that merely passes over the cube's corner does not count; the left button has to be
    // down.
    over = input.Held(MouseButton::kLeft) && inside(input.mouse_position());
    for (const Touch& touch : input.touches()) over = over || inside(touch.position);
  }
  const int frame = static_cast<int>(clock().frame);
  if (over) {
    m_lastGUITouchFrame = frame;
    return true;
  }
  // If the pointer was last over the interface in frame 100, frame 101 still says yes and frame
  // 102 no. This covers the frame in which a finger has just been lifted and no touch is left to
  // test.
  return frame - m_lastGUITouchFrame < 2;
}

void LE_LevelEditorMain::SetCursorPosition(Vec3 p_cursorScreenCoords) {
  m_cursorScreenCoords = Vec2(p_cursorScreenCoords);
}

void LE_LevelEditorMain::SetIsCursorAction(bool p_isCursorAction) { m_isCursorAction = p_isCursorAction; }

// The devices have told where the cursor is and whether it acts; the cursor of the current tab hears it.
void LE_LevelEditorMain::FeedCursors(bool over_ui) {
  const bool touch = !Use<Input>().touches().empty();
  const Vec2 screen = m_cursorScreenCoords;
  const bool pressed = m_isCursorAction;
  // A press is judged by where it began. One that starts on a panel and slides onto the ground
  // stays unusable until it is let go, while one that starts on the ground is held back just as
  // long as it is over a panel.
  if (pressed && !m_wasPressed) m_pressBeganOverUI = over_ui;
  m_wasPressed = pressed;
  const bool usable = !over_ui && !(pressed && m_pressBeganOverUI);
  const Ref<LE_GUIInterface> gui = LE_GUIInterface::Instance(world());
  const bool dragging = gui && gui->delegates.IsObjectDragged && gui->delegates.IsObjectDragged();

  if (m_GUI3dTerrain) {
    m_GUI3dTerrain->m_isInteractable = usable && m_editMode == LE_EEditMode::TERRAIN;
    m_GUI3dTerrain->m_isTouchInput = touch;
    // While the terrain is not interactable it gets no new position, so moving over a panel does
    // not carry the brush along.
    if (m_GUI3dTerrain->m_isInteractable) m_GUI3dTerrain->SetCursorPosition(screen);
    m_GUI3dTerrain->ShowBrush(m_GUI3dTerrain->m_isInteractable && m_GUI3dTerrain->m_isCursorOverSomething);
    // The terrain gets the press as it is, and m_isInteractable tells it whether the press may
    // count.
    m_GUI3dTerrain->SetIsCursorAction(m_editMode == LE_EEditMode::TERRAIN && pressed);
  }
  if (m_GUI3dObject) {
    // Where the press began is left out here, because a drag out of the object browser starts on a
    // panel and must still reach the level. The press itself is passed on just when it is usable.
    m_GUI3dObject->m_isInteractable = !over_ui && m_editMode == LE_EEditMode::OBJECT;
    m_GUI3dObject->UpdateCursor(screen, pressed && usable, dragging);
  }
}

void LE_LevelEditorMain::KeyCombinations() {
  const Input& input = Use<Input>();
  // While a text field is being typed in, the keys belong to it.
  if (Use<Ui>().typing()) return;
  if (m_GUI3dObject && m_editMode == LE_EEditMode::OBJECT && input.Pressed(Key::kF))
    m_GUI3dObject->FocusSelected();
  // A key let go in this frame was still down with Z: on slow frames a quick hand lifts both at once.
  const auto down = [&](Key key) { return input.Held(key) || input.Released(key); };
  const bool ctrl = down(Key::kLeftCtrl) || down(Key::kRightCtrl);
  const bool shift = down(Key::kLeftShift) || down(Key::kRightShift);
  if (!ctrl) return;
  // Undo and redo act when the key is let go, so holding it does not repeat them. Ctrl+Z undoes,
  // while Ctrl+Y and Ctrl+Shift+Z redo; the test for shift keeps the last from undoing as well.
  if (!shift && input.Released(Key::kZ)) Undo();
  if (input.Released(Key::kY) || (shift && input.Released(Key::kZ))) Redo();
}

void LE_LevelEditorMain::OnFrame() {
  if (m_isFirstUpdateInitialized && IS_WITH_CAMERA_PERSPECTIVE_GIZMO)
    if (const Ref<Camera> camera = Cam(); camera && camera->PixelRect().size() != m_placedForScreen)
      PlaceViewCube();
  // The set-up frame goes on with the steps below, so the new logic is updated in the same frame.
  if (!m_isFirstUpdateInitialized) {
    FirstUpdate();
  } else if (!m_isSecondUpdateInitialized) {
    // The side panels have their final size by now.
    m_isSecondUpdateInitialized = true;
    // Shifts the picture again with the offset as it is now. A flat view is left out, since its
    // shift is taken away when the view switches.
    if (const Ref<Camera> camera = Cam(); IS_OBLIQUE_FOCUS_CENTERING && camera && !camera->orthographic)
      SetObliqueFocusProjectionMatrix(true);
  }
  const bool over_ui = IsCursorOverUI();
  if (m_logicTerrain) m_logicTerrain->Update();
  if (m_logicObjects) m_logicObjects->Update();
  if (m_input) m_input->Update();
  FeedCursors(over_ui);
  KeyCombinations();
  // Comes after the input has had its chance to move the camera, so that the cube below gets a
  // pivot that fits this frame's view.
  CheckPivot();
  if (m_cameraPerspectiveGizmo) m_cameraPerspectiveGizmo->m_pivot = m_camPivot;
  if (!m_executeWhenReady.empty()) {
    // The list is taken out before it is run. An action that calls ExecuteWhenReady then adds to
    // the emptied member, not to the vector being walked, and its action runs in the next frame.
    std::vector<std::function<void()>> actions = std::exchange(m_executeWhenReady, {});
    for (const auto& action : actions) action();
  }
}

}  // namespace zav
