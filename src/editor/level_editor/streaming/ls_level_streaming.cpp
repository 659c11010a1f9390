/*
 * Makes and removes placed objects by distance. Each frame the manager updates its entries; an
 * entry passes its position to its trigger, compares the answer with its own visible flag and
 * shows or hides the object on a change. Hiding stores the object's state in the entry, and the
 * next show places it from that state. An entry that is marked visible but has no instance counts
 * as deleted and is dropped from the map.
 */
#include "editor/level_editor/streaming/ls_level_streaming.h"

#include "editor/level_editor/objects/le_object.h"
#include "platform/scene/describe.h"

namespace zav {

// The despawn distance is raised to the spawn distance if it is smaller, so the two can't cross.
// The first count lets triggers start at different points of the cycle: with a frequency of 10, a
// first count of 23 starts the counter at 3. A frequency of zero or less starts at 0, which avoids
// a modulo by zero.
LS_DistanceUpdatedTrigger::LS_DistanceUpdatedTrigger(int p_updateFrequency, Ref<Object> p_reference,
                                                     float p_spawnDistance, float p_despawnDistance,
                                                     int p_firstCount)
    : m_updateFrequency(p_updateFrequency),
      m_playerOrCameraTransform(std::move(p_reference)),
      m_spawnDistance(p_spawnDistance),
      m_despawnDistance(std::max(p_despawnDistance, p_spawnDistance)),
      m_updateCounter(p_updateFrequency > 0 ? p_firstCount % p_updateFrequency : 0) {}

bool LS_DistanceUpdatedTrigger::IsVisible() {
  if (m_updateCounter > 0) {
    --m_updateCounter;
    return m_isVisible;
  }
  // The next m_updateFrequency calls only count down, so a frequency of 10 measures the distance
  // on every eleventh call.
  m_updateCounter = m_updateFrequency;
  // Without a reference the last answer stands, so nothing streams in or out.
  if (!m_playerOrCameraTransform) return m_isVisible;
  const float distance = glm::distance(m_playerOrCameraTransform->position(), m_triggeredObjectPosition);
  if (distance <= m_spawnDistance) m_isVisible = true;
  // With distances 100 and 120, an object appears at 100, goes at 120 and stays as it was at 110.
  // If both are 100, it is still shown at exactly 100, because the second test needs a real gap.
  if (distance > m_despawnDistance || (distance >= m_despawnDistance && m_despawnDistance > m_spawnDistance))
    m_isVisible = false;
  return m_isVisible;
}

LS_ManagedObjectInstantiateDestroy::LS_ManagedObjectInstantiateDestroy(int id, World& world,
                                                                       LE_ObjectState state,
                                                                       LS_DistanceUpdatedTrigger trigger,
                                                                       bool p_isEditing,
                                                                       Made p_onInstantiated)
    : m_id(id),
      world_(world),
      m_state(std::move(state)),
      m_trigger(std::move(trigger)),
      m_isEditing(p_isEditing),
      m_onInstantiated(std::move(p_onInstantiated)) {}

bool LS_ManagedObjectInstantiateDestroy::Update() {
  if (m_isVisible && !m_instance) return false;  // Deleted in the editor: it never comes back.
  // A live object is measured where it stands now, so moving it in the editor counts at once;
  // otherwise the stored position is used.
  m_trigger.Update(m_instance ? m_instance->position() : m_state.m_position);
  const bool visible = m_trigger.IsVisible();
  if (visible && !m_isVisible) ForceShow();
  if (!visible && m_isVisible) ForceHide();
  return true;
}

void LS_ManagedObjectInstantiateDestroy::ForceShow() {
  if (m_isVisible) return;
  m_isVisible = true;
  if (m_instance) {
    LogError("LS_ManagedObjectInstantiateDestroy: Show: object instance was already instantiated!");
    m_instance->Destroy();
  }
  const Ref<LE_Object> placed = PlaceObject(world_, m_state, m_isEditing);
  // The visible flag is already set here while the instance stays empty, so the next Update
  // reports false and the manager drops the entry. A missing template is therefore not tried again
  // each frame.
  if (!placed) {
    LogError("LS_ManagedObjectInstantiateDestroy: Show: object prefab not found in resources at '{}'!",
             m_state.m_resourcePath);
    return;
  }
  m_instance = placed->object();
  m_isTransformationCached = placed->m_isTransformationCachedOnDestroyWhenLevelStreaming;
  if (m_onInstantiated) m_onInstantiated(m_id, *m_instance);
}

void LS_ManagedObjectInstantiateDestroy::ForceHide() {
  if (!m_isVisible) return;
  // Has to be cleared along with the instance, or Update would take the hidden object for a
  // deleted one.
  m_isVisible = false;
  if (!m_instance) {
    LogError("LS_ManagedObjectInstantiateDestroy: Hide: object instance is already destroyed!");
    return;
  }
  // All that the editor may have changed goes with it: colour, variation and sleep, and the pose unless the
  // template wants the map's own back.
  const LE_ObjectState before = m_state;
  if (const Ref<LE_Object> placed = m_instance->Get<LE_Object>()) {
    m_state = LE_ObjectState::Of(*placed);
    m_isTransformationCached = placed->m_isTransformationCachedOnDestroyWhenLevelStreaming;
  } else {
    m_state.m_position = m_instance->position();
    m_state.m_rotation = m_instance->rotation();
    m_state.m_scale = m_instance->local_scale();
  }
  // The state was replaced as a whole above, so the earlier pose is put back while the other
  // changes stay.
  if (!m_isTransformationCached) {
    m_state.m_position = before.m_position;
    m_state.m_rotation = before.m_rotation;
    m_state.m_scale = before.m_scale;
  }
  m_instance->SetName("streamed out");
  m_instance->Destroy();
  m_instance = nullptr;
}

ZAV_COMPONENT(LS_LevelStreamingSceneManager) {}

Ref<LS_LevelStreamingSceneManager> LS_LevelStreamingSceneManager::Existing(World& world) {
  return world.FindFirst<LS_LevelStreamingSceneManager>();
}

// Creates the manager on first use, whereas Existing may answer an unset reference and creates
// nothing.
Ref<LS_LevelStreamingSceneManager> LS_LevelStreamingSceneManager::Instance(World& world) {
  if (const Ref<LS_LevelStreamingSceneManager> found = Existing(world)) return found;
  return world.Create("LS_LevelStreamingSceneManager").Add<LS_LevelStreamingSceneManager>();
}

// Takes ownership and answers the ID, or -1 for a null object or an ID already in use. A refused
// object is destroyed with the parameter, and the entry already there stays untouched.
int LS_LevelStreamingSceneManager::AddManagedObject(
    std::unique_ptr<LS_ManagedObjectInstantiateDestroy> object) {
  if (!object) {
    LogError("LS_LevelStreamingSceneManager: AddManagedObject: parameter is null!");
    return -1;
  }
  const int id = object->ID();
  if (m_managedObjects.contains(id)) {
    LogError("LS_LevelStreamingSceneManager: AddManagedObject: object with ID({}) is already added!", id);
    return -1;
  }
  m_managedObjects[id] = std::move(object);
  return id;
}

// This leaves the triggers alone, so a later Update hides again whatever its trigger says should
// not be there.
void LS_LevelStreamingSceneManager::ForceShowAllManagedObjects() {
  for (auto& [id, object] : m_managedObjects) object->ForceShow();
}

void LS_LevelStreamingSceneManager::OnFrame() {
  // Update may call the instantiation callback during this walk, so that callback must not clear
  // the managed objects.
  std::erase_if(m_managedObjects, [](auto& entry) { return !entry.second->Update(); });
}

}  // namespace zav
