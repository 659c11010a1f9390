/*
 * Turns cursor positions and presses into brush edits on the terrain and groups them into undoable
 * strokes. SetCursorPosition casts the ray and snaps the brush to a height sample;
 * SetIsCursorAction then uses that hit, so it should be called afterwards, and on released frames
 * too, because it also closes strokes. ApplyStep opens a stroke when there is none and sends one
 * frame's edit to the terrain manager, whose listeners report the touched blocks to the stroke.
 * EndStroke hands the finished command to the undo manager.
 */
#include "editor/level_editor/terrain/le_gui3d_terrain.h"

#include <cmath>

#include "editor/level_editor/terrain/le_logic_terrain.h"
#include "platform/physics/physics.h"
#include "platform/physics/terrain_collider.h"
#include "platform/render/camera.h"
#include "platform/render/picture.h"
#include "platform/render/ribbons.h"
#include "platform/scene/describe.h"
#include "platform/terrain/terrain.h"

namespace zav {
namespace {

// Applies to the squared amount: 0.04 squared is 0.0016 and is raised to this, while 0.1 gives
// 0.01 and passes unchanged.
constexpr float kMinStrength = 0.002f;

// In the default rounding mode ties go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4.
float RoundHalfEven(float value) { return std::nearbyint(value); }

}  // namespace

ZAV_COMPONENT(LE_GUI3dTerrain) {
  ZAV_FIELDS(m_brushAlphaTexture, m_selectedSplatPrototype, m_amount, m_targetRelativeValue,
             m_isDirectedSmooth, m_directedSmoothAngle, m_isInteractable, m_isCursorOverSomething);
}

Ref<Terrain> LE_GUI3dTerrain::TerrainInstance() const { return LE_LogicTerrain::FindTerrain(world()); }

const std::shared_ptr<LE_TerrainManager>& LE_GUI3dTerrain::TerrainManager() {
  const Ref<Terrain> terrain = TerrainInstance();
  if (!terrain || !terrain->data) {
    m_terrainMgr = nullptr;
  } else if (!m_terrainMgr || m_terrainMgr->TerrainData() != terrain->data) {
    // The open stroke was built on the old manager, so it is closed before a manager for the new
    // data takes its place.
    EndStroke();
    m_terrainMgr = std::make_shared<LE_TerrainManager>(terrain->data);
  }
  return m_terrainMgr;
}

void LE_GUI3dTerrain::ShowBrush(bool shown) {
  constexpr int kKnots = 48;
  constexpr float kLift = 0.4f;  // Units above the ground, so that the ring is never buried in it.
  const Ref<Terrain> terrain = TerrainInstance();
  shown = shown && m_brushPosition && terrain && terrain->data;
  // The ring is made the first time it is needed and afterwards only switched on and off.
  if (!m_brushRing && shown) {
    Object& ring = world().Create("LE_BrushRing", object());
    m_brushRing = ring.Add<LineRenderer>([this](LineRenderer& line) {
      line.material = resources().Load<Material>("Materials/Effects/Line");
      line.color = Color::Hex(0xff7a1a, 0.9f);
      line.width = 0.8f;
      line.loop = true;
    });
  }
  if (!m_brushRing) return;
  m_brushRing->object().SetActive(shown);
  if (!shown) return;
  const TerrainData& data = *terrain->data;
  const Vec3 corner = terrain->object().position();
  // The brush position is along the length, then across the width.
  const Vec2 middle(m_brushPosition->y * data.size().x, m_brushPosition->x * data.size().z);
  // The size is a diameter: 0.1 on a side of 1000 units gives a radius of 50. On a terrain that
  // isn't square the ring becomes an ellipse.
  const Vec2 radius = Vec2(data.size().x, data.size().z) * (m_size / 2);
  m_brushRing->points.clear();
  for (int i = 0; i < kKnots; ++i) {
    const float angle = 2 * kPi * i / kKnots;
    const Vec2 at = middle + Vec2(std::cos(angle), std::sin(angle)) * radius;
    m_brushRing->points.push_back(corner + Vec3(at.x, data.HeightAt(at.x, at.y) + kLift, at.y));
  }
}

void LE_GUI3dTerrain::SetSize(float value) {
  const Ref<Terrain> terrain = TerrainInstance();
  // Without terrain data 129 samples are assumed, which makes a step 1/128.
  const int resolution = terrain && terrain->data ? terrain->data->resolution() : 129;
  const float step = 1.0f / static_cast<float>(resolution - 1);
  // Snapping down may never leave the brush without a single step.
  m_size = std::max(step, step * std::floor(Clamp01(value) / step));
}

void LE_GUI3dTerrain::SetCursorPosition(Vec2 screen) {
  m_cursorScreenCoords = screen;
  // The old results are cleared first, so that each early return below leaves no hit and no brush
  // position behind.
  m_hit.reset();
  m_brushPosition.reset();
  m_isCursorOverSomething = false;
  const Ref<Terrain> terrain = TerrainInstance();
  const Ref<Camera> camera = Camera::Main(world());
  if (!terrain || !terrain->data || !camera) return;
  const Ref<TerrainCollider> collider = terrain->Get<TerrainCollider>();
  if (!collider) return;
  // Only the terrain's own collider is tested, so objects standing in front of the ground don't
  // stop the brush.
  const std::optional<RayHit> hit =
      Use<Physics>().Raycast(camera->ScreenToRay(screen), {.only = collider.get()});
  if (!hit) return;
  m_hit = hit->point;
  m_isCursorOverSomething = true;
  const TerrainData& data = *terrain->data;
  const Vec3 local = hit->point - terrain->object().position();
  const float step = 1.0f / static_cast<float>(data.resolution() - 1);
  // Always on a height sample: x along the length, y along the width.
  m_brushPosition = Vec2(step * RoundHalfEven(local.z / data.size().z / step),
                         step * RoundHalfEven(local.x / data.size().x / step));
}

void LE_GUI3dTerrain::SetIsCursorAction(bool pressed) {
  const int frame = static_cast<int>(clock().frame);
  // Height reading stays on while the button is held. After a last read in frame 10 it is switched
  // off in frame 12 at the earliest, if the button is up then.
  if (m_isTerrainPaintHeightReadInFrame != -1 && m_isTerrainPaintHeightReadInFrame < frame - 1 && !pressed) {
    m_isReadingTerrainPaintHeight = false;
    m_isTerrainPaintHeightReadInFrame = -1;
  }
  const bool active = m_isInteractable && m_isCursorOverSomething && m_hit;
  const Vec2 moved = m_cursorScreenCoords - m_lastCursorActiveScreenCoords;
  if (pressed && active && (!m_isTouchInput || glm::dot(moved, moved) >= 1e-10f)) {
    m_lastCursorActiveScreenCoords = m_cursorScreenCoords;
    ApplyStep(*m_hit);
  } else {
    // The next pressed frame applies again, so a still press works every second frame.
    m_lastCursorActiveScreenCoords = Vec2(-1);
  }
  // One frame without an edit is allowed, because a still touch edits only every second frame.
  // After an edit in frame 10 the stroke survives frame 11 and ends in frame 12 unless that frame
  // edits again, so a whole press becomes one undo step.
  if (m_genCmdTerrain && m_genCmdTerrain->LastEditedFrame() < frame - 1) EndStroke();
}

void LE_GUI3dTerrain::ApplyStep(Vec3 hit) {
  const Ref<Terrain> terrain = TerrainInstance();
  const std::shared_ptr<LE_TerrainManager> manager = TerrainManager();
  if (!manager || !m_brushPosition || !m_brushAlphaTexture) return;
  const TerrainData& data = *manager->TerrainData();
  const int frame = static_cast<int>(clock().frame);
  if (m_isReadingTerrainPaintHeight) {
    // The height is stored as a fraction of the terrain's own: a sample at 150 on a terrain based
    // at 50 and 200 high gives 0.5. The return below comes before a stroke is opened, so reading a
    // height leaves nothing to undo.
    m_targetRelativeValue =
        Clamp01((terrain->SampleHeight(hit) - terrain->object().position().y) / data.size().y);
    m_isTerrainPaintHeightReadInFrame = frame;
    return;
  }
  const bool painting = m_editMode == LE_ETerrainEditMode::DRAW_TEXTURE;
  // The kind of command is chosen once, when the stroke opens, and later steps reuse it even if
  // the edit mode has changed.
  if (!m_genCmdTerrain) {
    m_genCmdTerrain = std::make_unique<LE_GenCmdTerrain>(
        manager, painting ? LE_CmdChangeTerrainData::ALPHAMAPS_CMD : LE_CmdChangeTerrainData::HEIGHTS_CMD,
        frame);
  }
  LE_GenCmdTerrain& stroke = *m_genCmdTerrain;
  // Both listeners hold references to this call's locals, so they must be forgotten again before
  // it returns.
  manager->OnBeforeChangeHeights.Listen(*this, [&](const LE_TerrainManager::HeightData& block) {
    stroke.Touch(block.m_xBase, block.m_yBase, block.m_heights.columns, block.m_heights.rows, frame);
  });
  manager->OnBeforeChangeAlphamaps.Listen(*this, [&](const LE_TerrainManager::AlphamapData& block) {
    stroke.Touch(block.m_xBase, block.m_yBase, block.m_alphamaps.columns, block.m_alphamaps.rows, frame);
  });
  const TerrainBrush brush{m_brushAlphaTexture, m_size, *m_brushPosition};
  const float step = dt();
  // Scaling by the frame time keeps the speed independent of the frame rate. With an amount of 0.5
  // and a step of 0.02 seconds this is 0.01.
  const float strength = 2 * step * std::max(m_amount * m_amount, kMinStrength);
  switch (m_editMode) {
    case LE_ETerrainEditMode::CHANGE_HEIGHT:
      // Squaring lost the sign, so it is put back here: a negative amount lowers the ground.
      manager->ChangeHeight(m_amount < 0 ? -strength : strength, brush);
      break;
    case LE_ETerrainEditMode::CHANGE_HEIGHT_TO_TARGET_VALUE:
      manager->ChangeHeight(strength, m_targetRelativeValue, brush);
      break;
    case LE_ETerrainEditMode::SMOOTH_HEIGHT:
      // The second argument is always odd and at least 3: an amount of 0.1 gives 3, 0.5 gives 7
      // and 1 gives 9.
      manager->SmoothHeight(2 * step, 2 * static_cast<int>(RoundHalfEven(3 * std::abs(m_amount))) + 3, brush,
                            m_isDirectedSmooth, m_directedSmoothAngle);
      break;
    case LE_ETerrainEditMode::DRAW_TEXTURE:
      // A stroke opened for heights takes no painting, so after a switch of mode painting waits
      // until a new stroke is opened.
      if (stroke.mode() == LE_CmdChangeTerrainData::ALPHAMAPS_CMD)
        manager->PaintTexture(m_selectedSplatPrototype, std::abs(m_amount) * step * 8, m_targetRelativeValue,
                              brush);
      break;
  }
  manager->OnBeforeChangeHeights.Forget(*this);
  manager->OnBeforeChangeAlphamaps.Forget(*this);
  // The empty rectangle carries the frame number to the stroke even when no block was reported in
  // this step.
  stroke.Touch(0, 0, 0, 0, frame);
}

// Does nothing without an open stroke, so it can be called at any time. A stroke that yields no
// command is dropped without an undo entry.
void LE_GUI3dTerrain::EndStroke() {
  if (!m_genCmdTerrain) return;
  if (std::unique_ptr<LE_CmdChangeTerrainData> command = m_genCmdTerrain->GetCmd())
    UR_CommandMgr::Instance().Add(std::move(command), true);
  m_genCmdTerrain = nullptr;
}

}  // namespace zav
