#include "editor/level_editor/objects/le_object_commands.h"

#include "editor/level_editor/le_event_interface.h"
#include "editor/level_editor/objects/le_object.h"
#include "editor/level_editor/save/le_save_load.h"
#include "platform/scene/template.h"

namespace zav {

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

Ref<LE_Object> FindObjectByUID(World& world, int uid) {
  for (const Ref<LE_Object>& placed : LE_SaveLoad::LevelObjects(world)) {
    if (placed->m_UID == uid) return placed;
  }
  return nullptr;
}

Ref<LE_Object> PlaceObject(World& world, const LE_ObjectState& state) {
  if (!LE_SaveLoad::IsObjectResourcePath(state.m_resourcePath)) return nullptr;
  const Asset<Template> original = world.resources().Find<Template>(state.m_resourcePath);
  if (!original) {
    LogError("LE_LogicObjects: PlaceObject: resource path '{}' is not found!", state.m_resourcePath);
    return nullptr;
  }
  Object& copy = world.Instantiate(
      *original, {.position = state.m_position, .rotation = state.m_rotation, .prepare = [&](Object& root) {
                    root.SetName(state.m_resourcePath);
                    if (const Ref<LE_Object> placed = root.Get<LE_Object>()) placed->m_UID = state.m_UID;
                  }});
  copy.SetLocalScale(state.m_scale);
  const Ref<LE_Object> placed = copy.Get<LE_Object>();
  if (!placed) return nullptr;
  LE_Object::ReportUsedUID(placed->m_UID);
  placed->m_isRigidbodySleepingStart = state.m_isRigidbodySleepingStart;
  placed->m_variationsDefaultIndex = state.m_variationIndex;
  if (state.m_isWithColorProperty) placed->SetColorProperty(state.m_color);
  LE_EventInterface::OnChangeLevelData.Raise(&world, {LE_ELevelDataChangeType::OBJECT_PLACE});
  return placed;
}

void DeleteObject(World& world, LE_Object& placed) {
  placed.object().SetName("deleted");
  placed.object().Destroy();
  LE_EventInterface::OnChangeLevelData.Raise(&world, {LE_ELevelDataChangeType::OBJECT_DELETE});
}

LE_CmdPlaceOrDeleteObject::LE_CmdPlaceOrDeleteObject(World& world, LE_ObjectState state, bool placing,
                                                     bool executed)
    : world_(world), m_state(std::move(state)), m_placing(placing) {
  m_isExecuted = executed;
}

bool LE_CmdPlaceOrDeleteObject::Place() {
  const Ref<LE_Object> placed = PlaceObject(world_, m_state);
  if (placed) m_state.m_UID = placed->m_UID;
  return static_cast<bool>(placed);
}

bool LE_CmdPlaceOrDeleteObject::Delete() {
  const Ref<LE_Object> placed = FindObjectByUID(world_, m_state.m_UID);
  if (!placed) {
    LogError("LE_CmdDeleteObject: could not find the object with UID '{}'!", m_state.m_UID);
    return false;
  }
  m_state = LE_ObjectState::Of(*placed);  // Its colour and the rest, as they are now.
  DeleteObject(world_, *placed);
  return true;
}

LE_CmdTransformObject::LE_CmdTransformObject(World& world, int uid, LE_ObjectState before,
                                             LE_ObjectState after)
    : world_(world), m_UID(uid), m_before(std::move(before)), m_after(std::move(after)) {
  m_isExecuted = true;
}

bool LE_CmdTransformObject::Apply(const LE_ObjectState& state) {
  const Ref<LE_Object> placed = FindObjectByUID(world_, m_UID);
  if (!placed) {
    LogError("LE_CmdTransformObject: could not find the object with UID '{}'!", m_UID);
    return false;
  }
  placed->object().SetPose(state.m_position, state.m_rotation);
  placed->object().SetLocalScale(state.m_scale);
  LE_EventInterface::OnChangeLevelData.Raise(&world_, {LE_ELevelDataChangeType::OBJECT_TRANSFORM});
  return true;
}

}  // namespace zav
