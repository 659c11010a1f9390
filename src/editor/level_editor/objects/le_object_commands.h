#pragma once

#include <string>
#include <utility>
#include <vector>

#include "editor/level_editor/undo/ur_command_mgr.h"
#include "platform/math/color.h"
#include "platform/math/rotation.h"
#include "platform/math/vector.h"
#include "platform/scene/ref.h"

namespace zav {

class LE_Object;
class World;

// What it takes to make a placed object again, as it was.
struct LE_ObjectState {
  std::string m_resourcePath;
  Vec3 m_position;
  Quat m_rotation;
  Vec3 m_scale{1};
  int m_UID = 0;
  bool m_isWithColorProperty = false;
  Color m_color;
  bool m_isRigidbodySleepingStart = true;
  int m_variationIndex = 0;

  static LE_ObjectState Of(const LE_Object& object);
};

// Finds a placed object by its UID, also after it was destroyed and made again.
Ref<LE_Object> FindObjectByUID(World& world, int uid);
// Makes a placed object from its template; none if the template is gone. `p_isEditing` gives it its snapping
// and tells the editor that the level changed.
Ref<LE_Object> PlaceObject(World& world, const LE_ObjectState& state, bool p_isEditing = true);
// Snap point UIDs and the objects attached there.
using LE_SnapLinks = std::vector<std::pair<std::string, int>>;

// Releases its snap links, deselects it, renames it "deleted" and destroys it. Answers the links it had.
LE_SnapLinks DeleteObject(World& world, LE_Object& object);

// Places an object, or takes it away again: the two directions of one command.
class LE_CmdPlaceOrDeleteObject : public UR_CommandBase {
 public:
  LE_CmdPlaceOrDeleteObject(World& world, LE_ObjectState state, bool placing, bool executed);
  // A deletion keeps all of the object to make it again; a placement only what to place.
  int64_t GetStoredBytes() const override {
    return (m_placing ? 70 : 200) + static_cast<int64_t>(m_state.m_resourcePath.size());
  }
  bool Execute() override { return UR_CommandBase::Execute() && (m_placing ? Place() : Delete()); }
  bool Rollback() override { return UR_CommandBase::Rollback() && (m_placing ? Delete() : Place()); }

 private:
  bool Place();
  bool Delete();

  World& world_;
  LE_ObjectState m_state;
  bool m_placing;
  LE_SnapLinks m_snapLinks;  // Given back when it is made again.
};

// An object attached at a snap point of another, as one of the choices offered there.
class LE_CmdSnapObjectToObject : public UR_CommandBase {
 public:
  LE_CmdSnapObjectToObject(World& world, int p_sourceUID, int p_snapPointIndex, int p_choice)
      : world_(world), m_sourceUID(p_sourceUID), m_snapPointIndex(p_snapPointIndex), m_choice(p_choice) {}
  int64_t GetStoredBytes() const override { return 30; }
  bool Execute() override { return UR_CommandBase::Execute() && Snap(); }
  bool Rollback() override { return UR_CommandBase::Rollback() && Unsnap(); }

 private:
  bool Snap();
  bool Unsnap();

  World& world_;
  int m_sourceUID, m_snapPointIndex, m_choice;
  int m_newUID = 0;  // The attached object keeps its UID when it is attached again.
};

// An object moved, turned or scaled, from one pose to another.
class LE_CmdTransformObject : public UR_CommandBase {
 public:
  LE_CmdTransformObject(World& world, int uid, LE_ObjectState before, LE_ObjectState after);
  int64_t GetStoredBytes() const override { return 60; }
  bool Execute() override { return UR_CommandBase::Execute() && Apply(m_after); }
  bool Rollback() override { return UR_CommandBase::Rollback() && Apply(m_before); }

 private:
  bool Apply(const LE_ObjectState& state);

  World& world_;
  int m_UID;
  LE_ObjectState m_before, m_after;
};

// Whether an object's rigid body rests until it is hit, when a ride starts.
class LE_CmdChangeObjectIsSleepingStart : public UR_CommandBase {
 public:
  LE_CmdChangeObjectIsSleepingStart(World& world, int uid, bool p_isSleepingStart)
      : world_(world), m_UID(uid), m_isSleepingStart(p_isSleepingStart) {}
  int64_t GetStoredBytes() const override { return 24; }
  bool Execute() override { return UR_CommandBase::Execute() && Apply(m_isSleepingStart); }
  bool Rollback() override { return UR_CommandBase::Rollback() && Apply(!m_isSleepingStart); }

 private:
  bool Apply(bool sleeping);

  World& world_;
  int m_UID;
  bool m_isSleepingStart;
};

// A change of an object's look from one variation to another.
class LE_CmdChangeObjectVariation : public UR_CommandBase {
 public:
  LE_CmdChangeObjectVariation(World& world, int uid, int before, int after)
      : world_(world), m_UID(uid), m_before(before), m_after(after) {}
  int64_t GetStoredBytes() const override { return 28; }
  bool Execute() override { return UR_CommandBase::Execute() && Apply(m_after); }
  bool Rollback() override { return UR_CommandBase::Rollback() && Apply(m_before); }

 private:
  bool Apply(int index);

  World& world_;
  int m_UID, m_before, m_after;
};

// A change of an object's colour by a difference, so that a stream of changes from one control is one step.
class LE_CmdChangeObjectColor : public UR_CommandBase {
 public:
  LE_CmdChangeObjectColor(World& world, int uid, Color delta, double real_time);
  int64_t GetStoredBytes() const override { return 36; }
  bool Execute() override { return UR_CommandBase::Execute() && Apply(1); }
  bool Rollback() override { return UR_CommandBase::Rollback() && Apply(-1); }
  // Takes in a change of the same object made soon after, that moves no channel that this one left alone.
  bool CombineWithNext(UR_ICommand& next) override;

 private:
  bool Apply(float direction);

  World& world_;
  int m_UID;
  Color m_deltaColor;
  double m_time;
};

}  // namespace zav
