/*
 * Keeps track of which snap points are taken, through two maps that share keys made of an object's
 * UID and a point index. One map holds the live snap systems, the other the links to the attached
 * objects' UIDs. Links do not depend on a live system: a link can be stored first, and
 * AddObjectSnapping then registers the system and brings its counter in line. A counter of zero is
 * what makes UpdateSnapToObjectInstances show a button, so links and counters have to change
 * together.
 */
#include "editor/level_editor/objects/le_gui3d_object.h"
#include "editor/level_editor/objects/le_object.h"
#include "editor/level_editor/snapping/s_snap.h"
#include "editor/level_editor/snapping/s_snap_to_object.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/template.h"

namespace zav {

// The keys are built from m_UID and the position in m_objectSnapPoints, so the object needs its
// final UID before this runs. Without a cursor in the world nothing is built.
void AddObjectSnapping(LE_Object& p_newObject) {
  const Ref<LE_GUI3dObject> cursor = LE_GUI3dObject::Existing(p_newObject.world());
  if (!cursor) return;
  Resources& resources = p_newObject.resources();
  const Asset<Template> visuals = resources.Find<Template>("Editor/ObjectSnapButtonVisuals");
  // The rings behind the choices are the object's to ask for.
  const bool draw = p_newObject.m_isDrawSnapToObjectUI;
  const Asset<Material> line =
      draw ? resources.Find<Material>("Materials/Editor/SnapToObjectUIMaterial_Line") : nullptr;
  const Asset<Material> fill =
      draw ? resources.Find<Material>("Materials/Editor/SnapToObjectUIMaterial_Fill") : nullptr;
  World& world = p_newObject.world();
  for (int i = 0; i < static_cast<int>(p_newObject.m_objectSnapPoints.size()); ++i) {
    LE_ObjectSnapPoint& snap = p_newObject.m_objectSnapPoints[i];
    Object* button = visuals ? &world.Instantiate(*visuals) : nullptr;
    const Ref<S_SnapToObject> system = snap.InstatiateSnapSystem(button, draw, line, fill);
    // The button was instantiated beforehand, so it is destroyed here or it would stay in the
    // world with no system behind it. The index still advances, which keeps later keys matched to
    // their positions.
    if (!system) {
      if (button) button->Destroy();
      continue;
    }
    const int uid = p_newObject.m_UID;
    const std::string key = LE_GUI3dObject::GetSnapPointUID(uid, i);
    cursor->AddSnapPoint(key, system);
    cursor->LoadSnapCounter(key, *system);
  }
}

// In the editor an attachment is a step that can be undone: the cursor makes it instead of the snap point.
void LE_GUI3dObject::OnBeforeObjectSnapped(S_SnapToObjectBeforePlacementEventArgs& p_args) {
  // Set ahead of the early returns, so the flag holds even when no owner or index is found and no
  // command runs.
  p_args.m_isDelayedPlacePrefab = true;
  if (!p_args.m_source) return;
  Ref<LE_Object> owner;
  // Climbs from the snap point's own object towards the root and stops at the nearest LE_Object.
  for (Object* at = &p_args.m_source->object(); at && !owner; at = at->parent().get())
    owner = at->Get<LE_Object>();
  const int index = GetSnapPointIndex(owner.get(), *p_args.m_source);
  if (index < 0) return;
  UR_CommandMgr::Instance().Execute(
      std::make_unique<LE_CmdSnapObjectToObject>(world(), owner->m_UID, index, p_args.m_snapPrefab));
}

int LE_GUI3dObject::GetSnapPointIndex(const LE_Object* p_obj, const S_SnapToObject& p_snapScript) {
  if (!p_obj) {
    LogError("LE_GUI3dObject: GetSnapPointIndex: p_obj is null!");
    return -1;
  }
  // Compares addresses, so only the very instance stored in the object's list matches.
  for (int i = 0; i < static_cast<int>(p_obj->m_objectSnapPoints.size()); ++i)
    if (p_obj->m_objectSnapPoints[i].m_snapSysInstance.get() == &p_snapScript) return i;
  LogError("LE_GUI3dObject: GetSnapPointIndex: p_snapScript is not a SnapSystemInstance of p_obj!");
  return -1;
}

std::string LE_GUI3dObject::GetSnapPointUID(int p_objectUID, int p_snapPointIndex) {
  return fmt::format("{}_{}", p_objectUID, p_snapPointIndex);
}

Ref<LE_GUI3dObject> LE_GUI3dObject::Existing(World& world) { return world.FindFirst<LE_GUI3dObject>(); }

void LE_GUI3dObject::AddSnapPoint(const std::string& p_snapPointUID, Ref<S_SnapToObject> p_snapInstance) {
  // An object made again after an undo registers its points anew.
  if (const auto known = m_snapPointUIDsToSnapPoints.find(p_snapPointUID);
      known != m_snapPointUIDsToSnapPoints.end() && known->second) {
    LogError("LE_GUI3dObject: AddSnapPoint: a snap point instance with the UID '{}' already exists!",
             p_snapPointUID);
    return;
  }
  // Reached for a new key and also for a known key whose reference has become empty, which is then
  // replaced.
  m_snapPointUIDsToSnapPoints[p_snapPointUID] = p_snapInstance;
}

void LE_GUI3dObject::LoadSnapCounter(const std::string& p_snapPointUID, S_SnapToObject& p_snapInstance) {
  if (m_snapPointUIDsToObjUIDs.contains(p_snapPointUID)) p_snapInstance.IncSnapCounter();
}

void LE_GUI3dObject::MarkSnapPointAsUsed(const LE_Object& p_sourceObj, const LE_Object& p_destinationObj,
                                         int p_snapPointIndex) {
  if (p_snapPointIndex < 0) {
    return LogError("LE_GUI3dObject: MarkSnapPointAsUsed: could not find LE_ObjectSnapPoint of snap source!");
  }
  const std::string key = GetSnapPointUID(p_sourceObj.m_UID, p_snapPointIndex);
  // emplace leaves an existing link untouched, and the early return below keeps the counter from
  // rising a second time for the same point.
  const auto [link, added] = m_snapPointUIDsToObjUIDs.emplace(key, p_destinationObj.m_UID);
  if (!added) {
    return LogError(
        "LE_GUI3dObject: MarkSnapPointAsUsed: duplicate snapping on snapPointUID({}) new (ignored) objID({}) "
        "and "
        "old objID({})",
        key, p_destinationObj.m_UID, link->second);
  }
  // The link stands even when no live system is found; LoadSnapCounter raises the counter once one
  // is registered.
  if (const auto system = m_snapPointUIDsToSnapPoints.find(key);
      system != m_snapPointUIDsToSnapPoints.end() && system->second)
    system->second->IncSnapCounter();
}

LE_GUI3dObject::SnapLinks LE_GUI3dObject::ReactivateSnapPoints(int p_deletedObjectUID,
                                                               int p_deletedObjectSnapPointCount) {
  SnapLinks released;
  // First the links that start at the deleted object's own points, then those that end at it.
  // Deleting object 12 with two points releases both "12_0" to 15 and "7_1" to 12.
  for (int i = 0; i < p_deletedObjectSnapPointCount; ++i) {
    const std::string key = GetSnapPointUID(p_deletedObjectUID, i);
    if (const auto link = m_snapPointUIDsToObjUIDs.find(key); link != m_snapPointUIDsToObjUIDs.end())
      released.emplace_back(key, link->second);
  }
  for (const auto& [key, object] : m_snapPointUIDsToObjUIDs) {
    // The prefix test leaves out a link from the object to itself, which the first loop has
    // already collected. The underscore matters: for object 1, "1_" does not match "12_0".
    if (object == p_deletedObjectUID && !key.starts_with(fmt::format("{}_", p_deletedObjectUID)))
      released.emplace_back(key, object);
  }
  // Erasing waits until the map has been walked, because erasing an entry during the range loop
  // would invalidate its iterator.
  for (const auto& [key, object] : released) {
    if (const auto system = m_snapPointUIDsToSnapPoints.find(key);
        system != m_snapPointUIDsToSnapPoints.end() && system->second)
      system->second->DecSnapCounter();
    m_snapPointUIDsToObjUIDs.erase(key);
  }
  return released;
}

// Restores links without touching counters, which suits objects whose snap systems are yet to be
// registered.
void LE_GUI3dObject::SetSnapPointUIDsToObjUIDs(const SnapLinks& p_links) {
  for (const auto& [key, object] : p_links) {
    const auto [link, added] = m_snapPointUIDsToObjUIDs.emplace(key, object);
    if (!added) {
      LogError(
          "LE_GUI3dObject: SetSnapPointUIDsToObjUIDs: snap point with UID '{}' is already snapped to object "
          "with "
          "UID '{}'! This call tried to snap it to object with UID '{}'",
          key, link->second, object);
    }
  }
}

void LE_GUI3dObject::SetSnapPointUIDsToObjUIDsAndApplyChanges(const SnapLinks& p_links) {
  SetSnapPointUIDsToObjUIDs(p_links);
  for (const auto& [key, object] : p_links) {
    const auto system = m_snapPointUIDsToSnapPoints.find(key);
    if (system == m_snapPointUIDsToSnapPoints.end() || !system->second) continue;
    // Only a free point is counted up, so a system that already took its link through
    // LoadSnapCounter is not counted twice.
    if (system->second->SnapCounter() == 0) {
      system->second->IncSnapCounter();
    } else {
      LogError(
          "LE_GUI3dObject: SetSnapPointUIDsToObjUIDsAndApplyChanges: snap point with UID '{}' already was "
          "snapped!",
          key);
    }
  }
}

void LE_GUI3dObject::ClearLevelData() {
  m_snapPointUIDsToSnapPoints.clear();
  m_snapPointUIDsToObjUIDs.clear();
}

// Free snap buttons show while objects are being edited, and none while the pointer is on the panels.
void LE_GUI3dObject::UpdateSnapToObjectInstances() {
  // Entries with an empty reference go first, since the loop below dereferences them all. Their
  // links stay, ready for an object that returns with the same UID.
  std::erase_if(m_snapPointUIDsToSnapPoints, [](const auto& entry) { return !entry.second; });
  for (const auto& [key, system] : m_snapPointUIDsToSnapPoints) {
    const bool shown = m_isInteractable && system->SnapCounter() == 0;
    if (system->object().active_self() != shown) system->object().SetActive(shown);
  }
}

// Snap buttons and the previews round them answer their own clicks.
bool LE_GUI3dObject::IsOverSnapping(Vec2 screen) const {
  const Ref<Camera> camera = Camera::Main(world());
  // With no main camera the answer is false and no ray is cast.
  return camera && Use<Physics>()
                       .Raycast(camera->ScreenToRay(screen),
                                {.layers = LayerMask::Only(S_SnapToObject::kLayer), .triggers = true})
                       .has_value();
}

}  // namespace zav
