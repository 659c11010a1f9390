/*
 * Carries out the edits of placed objects as commands that can be done and taken back. The
 * commands remember a UID and look the object up each time, because an object that is deleted and
 * placed again is a new instance under the old number. PlaceObject and DeleteObject do the work
 * shared by placing, deleting and snapping, and LE_ObjectState carries what is needed to make an
 * object again. Edits announce themselves through OnChangeLevelData, and a command whose object
 * cannot be found logs an error and returns false.
 */
#include "editor/level_editor/objects/le_object_commands.h"

#include "editor/level_editor/le_event_interface.h"
#include "editor/level_editor/objects/le_gui3d_object.h"
#include "editor/level_editor/objects/le_object.h"
#include "editor/level_editor/save/le_save_load.h"
#include "editor/level_editor/snapping/s_snap.h"
#include "editor/level_editor/snapping/s_snap_to_object.h"
#include "platform/scene/template.h"

namespace zav {
namespace {

constexpr int kTerrainLayer = 28;  // Where the editor's terrain lies, as its configuration has it.

}  // namespace

// The object's name serves as the template path, so this works only while the name is the one
// PlaceObject gave it. Position and rotation are read from the object's pose, but the scale is the
// local one, matching the SetLocalScale call in PlaceObject.
LE_ObjectState LE_ObjectState::Of(const LE_Object& placed) {
  const Object& object = placed.object();
  return {.m_resourcePath = object.name(),
          .m_position = object.position(),
          .m_rotation = object.rotation(),
          .m_scale = object.local_scale(),
          .m_UID = placed.m_UID,
          .m_isWithColorProperty = placed.m_isWithColorProperty,
          .m_color = placed.m_color,
          .m_isRigidbodySleepingStart = placed.m_isRigidbodySleepingStart,
          .m_variationIndex = placed.m_variationsDefaultIndex};
}

// Walks through the level's objects and returns the first match, or null when none has the UID.
// Callers must check for null, since the object may have been deleted meanwhile.
Ref<LE_Object> FindObjectByUID(World& world, int uid) {
  for (const Ref<LE_Object>& placed : LE_SaveLoad::LevelObjects(world)) {
    if (placed->m_UID == uid) return placed;
  }
  return nullptr;
}

Ref<LE_Object> PlaceObject(World& world, const LE_ObjectState& state, bool p_isEditing) {
  if (!LE_SaveLoad::IsObjectResourcePath(state.m_resourcePath)) return nullptr;
  const Asset<Template> original = world.resources().Find<Template>(state.m_resourcePath);
  if (!original) {
    LogError("LE_LogicObjects: PlaceObject: resource path '{}' is not found!", state.m_resourcePath);
    return nullptr;
  }
  Object& copy = world.Instantiate(
      *original, {.position = state.m_position, .rotation = state.m_rotation, .prepare = [&](Object& root) {
                    // LE_ObjectState::Of reads the template path back from this name, so a later
                    // delete and undo depend on it.
                    root.SetName(state.m_resourcePath);
                    if (const Ref<LE_Object> placed = root.Get<LE_Object>()) placed->m_UID = state.m_UID;
                  }});
  copy.SetLocalScale(state.m_scale);
  const Ref<LE_Object> placed = copy.Get<LE_Object>();
  if (!placed) return nullptr;
  // Keeps new objects off this number: after an object with UID 7 comes back, the next free UID is
  // at least 8.
  LE_Object::ReportUsedUID(placed->m_UID);
  placed->m_isRigidbodySleepingStart = state.m_isRigidbodySleepingStart;
  // The look goes first because a material look replaces the materials; a colour applied before it
  // would be overwritten by the one that the template holds.
  placed->ApplyVariation(state.m_variationIndex);
  if (state.m_isWithColorProperty) placed->SetColorProperty(state.m_color);
  // Without editing, the object is left as the state describes it: its body is not freed to
  // settle, no snapping is added and no level change is raised.
  if (!p_isEditing) return placed;
  placed->SolveCollisionAndDeactivateRigidbody();
  AddSnappingScripts(*placed, kTerrainLayer);
  LE_EventInterface::OnChangeLevelData.Raise(&world, {LE_ELevelDataChangeType::OBJECT_PLACE});
  return placed;
}

LE_SnapLinks DeleteObject(World& world, LE_Object& placed) {
  LE_SnapLinks links;
  if (const Ref<LE_GUI3dObject> cursor = LE_GUI3dObject::Existing(world)) {
    // The links have to be collected while the object still exists. They are returned so that an
    // undo can join the snap points again.
    links = cursor->ReactivateSnapPoints(placed.m_UID, static_cast<int>(placed.m_objectSnapPoints.size()));
    // The selection is cleared before the object goes, so that the cursor does not keep a
    // destroyed object selected.
    if (cursor->SelectedObject().get() == &placed) cursor->Select(nullptr);
  }
  placed.object().SetName("deleted");
  placed.object().Destroy();
  LE_EventInterface::OnChangeLevelData.Raise(&world, {LE_ELevelDataChangeType::OBJECT_DELETE});
  return links;
}

LE_CmdPlaceOrDeleteObject::LE_CmdPlaceOrDeleteObject(World& world, LE_ObjectState state, bool placing,
                                                     bool executed)
    : world_(world), m_state(std::move(state)), m_placing(placing) {
  m_isExecuted = executed;
}

bool LE_CmdPlaceOrDeleteObject::Place() {
  const Ref<LE_Object> placed = PlaceObject(world_, m_state);
  if (!placed) return false;
  // A state without a UID gets one during placing. It is stored here because Delete finds the
  // object by it, and placing again then uses the same number.
  m_state.m_UID = placed->m_UID;
  // Links are there only after an earlier Delete, so a first placing skips this. They are cleared
  // afterwards, as the next Delete collects them anew.
  if (const Ref<LE_GUI3dObject> cursor = LE_GUI3dObject::Existing(world_); cursor && !m_snapLinks.empty())
    cursor->SetSnapPointUIDsToObjUIDsAndApplyChanges(m_snapLinks);
  m_snapLinks.clear();
  return true;
}

bool LE_CmdPlaceOrDeleteObject::Delete() {
  const Ref<LE_Object> placed = FindObjectByUID(world_, m_state.m_UID);
  if (!placed) {
    LogError("LE_CmdDeleteObject: could not find the object with UID '{}'!", m_state.m_UID);
    return false;
  }
  // Must come before DeleteObject, which renames the object to "deleted" and would thereby lose
  // the template path.
  m_state = LE_ObjectState::Of(*placed);  // Its colour and the rest, as they are now.
  m_snapLinks = DeleteObject(world_, *placed);
  return true;
}

bool LE_CmdSnapObjectToObject::Snap() {
  const Ref<LE_Object> source = FindObjectByUID(world_, m_sourceUID);
  const Ref<LE_GUI3dObject> cursor = LE_GUI3dObject::Existing(world_);
  // The source may have been deleted, or may have fewer snap points than the index asks for, so
  // all of this is checked before anything changes.
  if (!source || !cursor || !source->m_objectSnapPoints.Has(m_snapPointIndex)) {
    LogError("LE_CmdSnapObjectToObject: could not find snap point {} of the object with UID '{}'!",
             m_snapPointIndex, m_sourceUID);
    return false;
  }
  LE_ObjectSnapPoint& snap = source->m_objectSnapPoints[m_snapPointIndex];
  if (!snap.m_point || !snap.m_prefabs.Has(m_choice)) return false;
  if (snap.m_snapSysInstance) snap.m_snapSysInstance->CloseSelectionNow();
  const S_SnapToObjectPrefab& choice = snap.m_prefabs[m_choice];
  const Object& point = *snap.m_point;
  // The turn of the choice is applied within that of the snap point, and the scales multiply: a
  // local scale of 2 on a point of scale 3 gives 6. When the snap is done again, m_newUID is
  // already set and is reused, so other commands that hold this UID still find the object.
  LE_ObjectState state{.m_resourcePath = choice.m_prefabResourcePath,
                       .m_rotation = point.rotation() * Quat::Euler(choice.m_localEulerRotation),
                       .m_scale = choice.m_localScale * point.scale(),
                       .m_UID = m_newUID > 0 ? m_newUID : LE_Object::NextFreeUID()};
  // The offset is scaled, then turned, then added to the point. With the point at (10, 0, 0), a
  // scale of 2, no turn and a local position of (1, 0, 0), the object lands at (12, 0, 0).
  state.m_position = point.position() + state.m_rotation * (state.m_scale * choice.m_localPosition);
  const Ref<LE_Object> placed = PlaceObject(world_, state);
  if (!placed) return false;
  m_newUID = placed->m_UID;
  // The link is marked from both ends: the source's point is taken by the new object, and the new
  // object's root point, if it has one, by the source.
  cursor->MarkSnapPointAsUsed(*source, *placed, m_snapPointIndex);
  if (placed->m_rootSnapPointIndex >= 0)
    cursor->MarkSnapPointAsUsed(*placed, *source, placed->m_rootSnapPointIndex);
  cursor->Select(placed);
  if (snap.m_snapSysInstance) snap.m_snapSysInstance->RaiseAfterObjectSnapped(placed->object());
  return true;
}

bool LE_CmdSnapObjectToObject::Unsnap() {
  const Ref<LE_Object> placed = FindObjectByUID(world_, m_newUID);
  if (!placed) {
    LogError("LE_CmdSnapObjectToObject: could not find the object with UID '{}'!", m_newUID);
    return false;
  }
  // DeleteObject also frees the snap points that were linked. m_newUID is kept, for Snap to use
  // again.
  DeleteObject(world_, *placed);
  return true;
}

LE_CmdTransformObject::LE_CmdTransformObject(World& world, int uid, LE_ObjectState before,
                                             LE_ObjectState after)
    : world_(world), m_UID(uid), m_before(std::move(before)), m_after(std::move(after)) {
  // The command is made after the drag has moved the object, so it starts out as done.
  m_isExecuted = true;
}

bool LE_CmdTransformObject::Apply(const LE_ObjectState& state) {
  const Ref<LE_Object> placed = FindObjectByUID(world_, m_UID);
  if (!placed) {
    LogError("LE_CmdTransformObject: could not find the object with UID '{}'!", m_UID);
    return false;
  }
  // Only the pose and the scale are taken from the state; its colour, look and other values are
  // ignored here.
  placed->object().SetPose(state.m_position, state.m_rotation);
  placed->object().SetLocalScale(state.m_scale);
  LE_EventInterface::OnChangeLevelData.Raise(&world_, {LE_ELevelDataChangeType::OBJECT_TRANSFORM});
  return true;
}

LE_CmdChangeObjectColor::LE_CmdChangeObjectColor(World& world, int uid, Color delta, double real_time)
    : world_(world), m_UID(uid), m_deltaColor(delta), m_time(real_time) {}

bool LE_CmdChangeObjectColor::Apply(float direction) {
  const Ref<LE_Object> placed = FindObjectByUID(world_, m_UID);
  if (!placed) {
    LogError("LE_CmdChangeColorObject: Execute: could not execute, m_object is null!");
    return false;
  }
  // This refers to the object's own colour, which SetColorProperty overwrites. The new colour is
  // computed in full before the call, so no channel mixes old and new. With red at 0.5 and a delta
  // of 0.2, direction 1 gives 0.7, and -1 then leads back to 0.5.
  const Color& now = placed->m_color;
  placed->SetColorProperty({now.r + direction * m_deltaColor.r, now.g + direction * m_deltaColor.g,
                            now.b + direction * m_deltaColor.b, now.a + direction * m_deltaColor.a});
  LE_EventInterface::OnChangeLevelData.Raise(&world_, {LE_ELevelDataChangeType::OBJECT_COLOR});
  return true;
}

bool LE_CmdChangeObjectColor::CombineWithNext(UR_ICommand& next) {
  constexpr double kTogether = 1.25;  // Seconds.
  const auto* later = dynamic_cast<const LE_CmdChangeObjectColor*>(&next);
  // Changes of two objects are two steps, however close together.
  if (!later || later->m_UID != m_UID || later->m_time - m_time >= kTogether) return false;
  const float mine[] = {m_deltaColor.r, m_deltaColor.g, m_deltaColor.b, m_deltaColor.a};
  const float theirs[] = {later->m_deltaColor.r, later->m_deltaColor.g, later->m_deltaColor.b,
                          later->m_deltaColor.a};
  for (int channel = 0; channel < 4; ++channel) {
    // A channel that this command left alone must stay so: red followed by more red merges, while
    // red followed by green makes two steps.
    if (mine[channel] == 0 && theirs[channel] != 0) return false;
  }
  // Deltas add up, so 0.1 and then 0.2 on red become 0.3, and undoing takes both back at once.
  m_deltaColor = {mine[0] + theirs[0], mine[1] + theirs[1], mine[2] + theirs[2], mine[3] + theirs[3]};
  return true;
}

bool LE_CmdChangeObjectIsSleepingStart::Apply(bool sleeping) {
  const Ref<LE_Object> placed = FindObjectByUID(world_, m_UID);
  if (!placed) {
    LogError("LE_CmdChangeObjectIsSleepingStart: Execute: could not execute, m_object is null!");
    return false;
  }
  // Only the setting changes; the body itself is not touched here.
  placed->m_isRigidbodySleepingStart = sleeping;
  LE_EventInterface::OnChangeLevelData.Raise(&world_,
                                             {LE_ELevelDataChangeType::OBJECT_RIGIDBODY_SLEEPING_START});
  return true;
}

bool LE_CmdChangeObjectVariation::Apply(int index) {
  const Ref<LE_Object> placed = FindObjectByUID(world_, m_UID);
  if (!placed) {
    LogError("LE_CmdChangeObjectVariation: Execute: could not execute, m_object is null!");
    return false;
  }
  // For material looks this also puts the object's colour on the new materials, so the tint
  // outlasts a change of look.
  placed->ApplyVariation(index);
  LE_EventInterface::OnChangeLevelData.Raise(&world_, {LE_ELevelDataChangeType::OBJECT_VARIATION});
  return true;
}

}  // namespace zav
