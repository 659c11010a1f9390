#pragma once

#include <functional>
#include <map>
#include <memory>

#include "editor/level_editor/objects/le_object_commands.h"
#include "platform/scene/component.h"

namespace zav {

class LE_Object;

// Says by the distance from a reference whether a thing should be there, with a gap between the two distances
// in which the answer stays as it was. It looks again every so many frames.
class LS_DistanceUpdatedTrigger {
 public:
  LS_DistanceUpdatedTrigger(int p_updateFrequency, Ref<Object> p_reference, float p_spawnDistance,
                            float p_despawnDistance, int p_firstCount);
  void Update(Vec3 p_position) { m_triggeredObjectPosition = p_position; }
  bool IsVisible();

 private:
  int m_updateFrequency;
  Ref<Object> m_playerOrCameraTransform;
  Vec3 m_triggeredObjectPosition;
  float m_spawnDistance, m_despawnDistance;
  bool m_isVisible = false;
  int m_updateCounter;
};

// A placed object that is made and taken away by its trigger. Taken away, it keeps all that the editor may
// have changed about it, so that it comes back as it went.
class LS_ManagedObjectInstantiateDestroy {
 public:
  using Made = std::function<void(int, Object&)>;
  LS_ManagedObjectInstantiateDestroy(int id, World& world, LE_ObjectState state,
                                     LS_DistanceUpdatedTrigger trigger, bool p_isEditing,
                                     Made p_onInstantiated);

  int ID() const { return m_id; }
  Ref<Object> Instance() const { return m_instance; }
  // False once its object was deleted while it was there.
  bool Update();
  void ForceShow();
  void ForceHide();

 private:
  int m_id;
  World& world_;
  LE_ObjectState m_state;
  LS_DistanceUpdatedTrigger m_trigger;
  bool m_isEditing;
  Made m_onInstantiated;
  Ref<Object> m_instance;
  bool m_isVisible = false;
  bool m_isTransformationCached = true;
};

// Streams the level's far objects in and out, by their distance from the main camera.
class LS_LevelStreamingSceneManager : public Component {
 public:
  static Ref<LS_LevelStreamingSceneManager> Instance(World& world);
  static Ref<LS_LevelStreamingSceneManager> Existing(World& world);

  int AddManagedObject(std::unique_ptr<LS_ManagedObjectInstantiateDestroy> object);
  void RemoveAllManagedObjects() { m_managedObjects.clear(); }
  void ForceShowAllManagedObjects();
  int Count() const { return static_cast<int>(m_managedObjects.size()); }
  static int NextFreeID() { return s_nextFreeID++; }

  void OnFrame() override;

 private:
  std::map<int, std::unique_ptr<LS_ManagedObjectInstantiateDestroy>> m_managedObjects;
  static inline int s_nextFreeID = 1;
};

}  // namespace zav
