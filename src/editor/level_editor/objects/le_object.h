#pragma once

#include <optional>

#include "editor/level_editor/handles/le_object_edit_mode.h"
#include "editor/level_editor/objects/le_sub_mesh_combiner.h"
#include "editor/level_editor/snapping/le_object_snap_point.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/record.h"

namespace zav {

class LE_ObjectEditHandle;
class Material;
class MeshRenderer;
class RigidBody;
struct Collision;

// A look of a placed object that shows some of its parts and hides others.
struct LE_ObjectVariationActivateDeactivate {
  std::string m_name;
  List<Ref<Object>> m_objs;
  List<bool> m_objIsActivateStates;
  ZAV_RECORD(m_name, m_objs, m_objIsActivateStates)
};

// The materials that one renderer of a look wears, one for each part of its mesh.
struct LE_RendererMaterials {
  List<Asset<Material>> m_materials;
  ZAV_RECORD(m_materials)
};

// A look of a placed object that dresses its renderers in other materials: renderer i in list i.
struct LE_ObjectVariationMaterial {
  std::string m_name;
  List<Ref<MeshRenderer>> m_renderers;
  List<LE_RendererMaterials> m_rendererMaterials;
  ZAV_RECORD(m_name, m_renderers, m_rendererMaterials)
};

// Puts the object and all below it on the layer.
void SetLayerBelow(Object& object, int layer);

// On the root of every object that can be placed in an editor level. Its name is its template's path.
class LE_Object : public Component {
 public:
  enum ESnapType {
    SNAP_DISABLED,
    SNAP_TO_TERRAIN,
    SNAP_TO_OBJECT,
    SNAP_TO_3D_GRID,
    SNAP_TO_2D_GRID_AND_TERRAIN
  };
  static constexpr float OUTLINE_INV_WIDTH = 300;  // The outline is the camera's distance over this wide.

  std::string m_iconPath;         // Of its picture in the object browser; none for a studio picture of it.
  int m_maxInstancesInLevel = 0;  // 0 for no limit.
  bool m_isWithColorProperty = false;
  Color m_color;
  bool m_isRigidbodySleepingStart = true;  // Its body rests until something hits it, when a ride starts.
  bool m_isRigidbodySleepingStartEditable = true;
  List<LE_ObjectVariationMaterial> m_variationsMaterial;
  List<LE_ObjectVariationActivateDeactivate> m_variationsActivateDeactivate;
  int m_variationsDefaultIndex = 0;  // The look in use, saved with the level.
  // Full widths, in degrees, of a random turn about each axis at placement; none when not above 0.
  float m_rotationRndEulerX = -1, m_rotationRndEulerY = -1, m_rotationRndEulerZ = -1;
  // Full width of a random change of scale at placement, along the axes that may be scaled; none when not
  // above 0.
  float m_uniformScaleRnd = -1;
  bool m_isPlacementRotationByNormal = true;
  // Which handles the object offers, and along or about which of its axes.
  bool m_isSmartMove = true;
  bool m_isMovable = true, m_isMovableOnX = true, m_isMovableOnY = true, m_isMovableOnZ = true;
  bool m_isRotatable = true, m_isRotatableAroundX = true, m_isRotatableAroundY = true,
       m_isRotatableAroundZ = true;
  bool m_isScaleable = true, m_isScaleableOnX = true, m_isScaleableOnY = true, m_isScaleableOnZ = true;
  bool m_isUniformScale = false;   // Its scale handle scales all axes together.
  int m_snapType = SNAP_DISABLED;  // An ESnapType.
  List<LE_ObjectSnapPoint> m_objectSnapPoints;
  bool m_isDrawSnapToObjectUI = true;  // A ring behind each choice offered at its snap points.
  int m_rootSnapPointIndex = -1;  // Of its own snap point through which it hangs on another; -1 for none.
  Vec3 m_snapGridOffset{0};
  Vec3 m_snapGridCellSize{10};
  // Made when the camera comes this near, and taken away beyond the other distance.
  bool m_isLevelStreaming = false;
  float m_levelStreamingInstantiateDistance = 100, m_levelStreamingDestroyDistance = 100;
  float m_levelStreamingInstantiateDistanceInEditor = 200, m_levelStreamingDestroyDistanceInEditor = 200;
  int m_levelStreamingUpdateFrequency = 15;  // Frames between looks at the distance.
  // Taken away, it comes back where it last was; otherwise where the map put it.
  bool m_isTransformationCachedOnDestroyWhenLevelStreaming = true;

  int m_UID = 0;  // Unique in a level.

  // New objects take UIDs above every one that a loaded level has used.
  static void ReportUsedUID(int p_usedUID);
  static void ResetUIDs() { s_nextFreeUID = 1; }
  static int NextFreeUID() { return s_nextFreeUID; }

  // Tints every renderer of the object; the outline keeps its own colour.
  void SetColorProperty(const Color& color);
  // The names of its looks: the material ones if it has any, else the ones that show and hide parts.
  std::vector<std::string> Variations() const;
  int VariationCount() const;
  // Shows the look; with several, an index with no look is logged and changes nothing.
  void ApplyVariation(int p_variationIndex);
  // Whether any rigid body is at or below it; looked for once.
  bool IsWithRigidbodies();

  bool IsSelected() const { return m_isSelected; }
  void SetIsSelected(bool selected);
  LE_EObjectEditMode m_editMode = LE_EObjectEditMode::NO_EDIT;
  LE_EObjectEditSpace m_editSpace = LE_EObjectEditSpace::SELF;

  // An edit handle's drag of it: the start is remembered, each step tells the editor that the level changed,
  // and the end becomes one step of the undo list.
  void OnBeginTransform(LE_EObjectEditMode p_mode, Object& p_target);
  void OnTransform(LE_EObjectEditMode p_mode, Object& p_target, LE_ObjectEditHandle& p_handle);
  void OnEndTransform(LE_EObjectEditMode p_mode, Object& p_target);

  // For a few physics steps its body is free, so that an object dropped into another is pushed out of it;
  // then it is held still again.
  void SolveCollisionAndDeactivateRigidbody();
  void DeactivateRigidbody();
  bool IsSolvingCollisions() const { return m_isSolvingCollisions; }
  // Shows or hides the outline as the selection now is.
  void ApplySelectionState();

  void OnCreate() override;
  void OnStep() override;
  void OnLateFrame() override;
  void OnDestroy() override;
  void OnCollisionEnter(const Collision& collision) override { Remember(collision); }
  void OnCollisionStay(const Collision& collision) override { Remember(collision); }

 private:
  void ApplyMaterialVariation(const LE_ObjectVariationMaterial& look);
  void ApplyActivateDeactivateVariation(const LE_ObjectVariationActivateDeactivate& look);
  void BuildOutline();
  void Remember(const Collision& collision);

  static inline int s_nextFreeUID = 1;

  Asset<Material> m_outlineMaterial;
  std::vector<LE_SubMeshCombiner> m_subMeshCombiners;
  bool m_isSubMeshCombinersBuilt = false;
  bool m_isSelectedChanged = false, m_isSelected = false;
  std::optional<bool> m_isWithRigidbodies;
  Ref<RigidBody> m_rigidbody;
  std::optional<Vec3> m_latestCollisionNormal;
  int m_solveCollisionCounter = -1;
  bool m_isSolvingCollisions = false;
  Vec3 m_beginTransformPos{0};
  Quat m_beginTransformRot;
  Vec3 m_beginTransformLocalScale{1};
};

}  // namespace zav
