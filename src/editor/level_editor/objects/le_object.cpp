/*
 * Keeps one placed object's look, colour, outline and settling after a drop in line with its
 * editor state. OnCreate gives it a UID and applies its colour and look; later changes go through
 * SetColorProperty and ApplyVariation, which work on the parts below the object. Selecting only
 * sets flags, and the next OnLateFrame builds or switches the outline. The collision callbacks
 * leave a contact normal for OnStep, which pushes a dropped object out along it. A drag runs from
 * OnBeginTransform to OnEndTransform and ends as one undo command.
 */
#include "editor/level_editor/objects/le_object.h"

#include <algorithm>
#include <limits>

#include "editor/level_editor/le_event_interface.h"
#include "editor/level_editor/objects/le_object_commands.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/describe.h"

namespace zav {
namespace {

constexpr int kSolveCollisionSteps = 8;  // Physics steps after the first in which a dropped object is freed.
constexpr float kOpaqueAlpha = 0.999f;

// Looks at the direct parent's name only. An edit handle can hang below the object, and without
// this test SetColorProperty would tint its parts and BuildOutline would outline them.
bool IsPartOfEditHandle(const Object& part) {
  const Ref<Object> parent = part.parent();
  return parent && parent->name().starts_with("ObjectEditHandle");
}

// How many entries two lists that go in pairs have in common; lists of unequal length are a fault of the
// template, and are warned of.
template <class A, class B>
size_t PairedCount(const A& first, const B& second, const char* warning) {
  // With 3 objects and 2 states the result is 2: the third object is left as it is, and no index
  // runs past the shorter list.
  if (first.size() != second.size()) LogWarning("{}", warning);
  return std::min(first.size(), second.size());
}

bool IsOutline(const Asset<Material>& material) {
  return material && material->surface().shader == Shader::kOutline;
}

}  // namespace

ZAV_COMPONENT(LE_Object) {
  ZAV_FIELDS(m_iconPath, m_maxInstancesInLevel, m_isWithColorProperty, m_color, m_isRigidbodySleepingStart,
             m_isRigidbodySleepingStartEditable, m_variationsMaterial, m_variationsActivateDeactivate,
             m_variationsDefaultIndex, m_rotationRndEulerX, m_rotationRndEulerY, m_rotationRndEulerZ,
             m_uniformScaleRnd, m_isPlacementRotationByNormal, m_isSmartMove, m_isMovable, m_isMovableOnX,
             m_isMovableOnY, m_isMovableOnZ, m_isRotatable, m_isRotatableAroundX, m_isRotatableAroundY,
             m_isRotatableAroundZ, m_isScaleable, m_isScaleableOnX, m_isScaleableOnY, m_isScaleableOnZ,
             m_isUniformScale, m_snapType, m_objectSnapPoints, m_isDrawSnapToObjectUI, m_rootSnapPointIndex,
             m_snapGridOffset, m_snapGridCellSize, m_isLevelStreaming, m_levelStreamingInstantiateDistance,
             m_levelStreamingDestroyDistance, m_levelStreamingInstantiateDistanceInEditor,
             m_levelStreamingDestroyDistanceInEditor, m_levelStreamingUpdateFrequency,
             m_isTransformationCachedOnDestroyWhenLevelStreaming, m_UID);
  ZAV_FIELDS(IsSelected, IsSolvingCollisions);
}

void SetLayerBelow(Object& object, int layer) {
  object.SetLayer(layer);
  for (Object* child : object.children()) SetLayerBelow(*child, layer);
}

void LE_Object::OnBeginTransform(LE_EObjectEditMode, Object& p_target) {
  // Held until OnEndTransform, because by then the object itself has only its new pose.
  m_beginTransformPos = p_target.position();
  m_beginTransformRot = p_target.rotation();
  m_beginTransformLocalScale = p_target.local_scale();
}

void LE_Object::OnTransform(LE_EObjectEditMode, Object&, LE_ObjectEditHandle& p_handle) {
  LE_EventInterface::OnChangeLevelData.Raise(&p_handle, {LE_ELevelDataChangeType::OBJECT_TRANSFORM});
}

// A drag that moved nothing is still a step, as every drag is.
void LE_Object::OnEndTransform(LE_EObjectEditMode, Object&) {
  // Both states are read from the object as it is now, then the earlier one gets back the pose
  // kept by OnBeginTransform. Colour, look and UID are therefore equal in both, and undoing a drag
  // concerns position, rotation and scale alone.
  LE_ObjectState before = LE_ObjectState::Of(*this);
  const LE_ObjectState after = before;
  before.m_position = m_beginTransformPos;
  before.m_rotation = m_beginTransformRot;
  before.m_scale = m_beginTransformLocalScale;
  UR_CommandMgr::Instance().Add(std::make_unique<LE_CmdTransformObject>(world(), m_UID, before, after), true);
}

void LE_Object::ReportUsedUID(int p_usedUID) {
  // The largest int is passed over, since adding 1 to it would overflow. With 5 as the next free
  // UID, a used 9 moves it to 10, while a used 3 leaves it at 5.
  if (p_usedUID < std::numeric_limits<int>::max()) s_nextFreeUID = std::max(s_nextFreeUID, p_usedUID + 1);
}

void LE_Object::OnCreate() {
  // A UID above 0 was given from outside, as PlaceObject does, and is kept; otherwise the object
  // takes the next free one.
  if (m_UID <= 0) m_UID = s_nextFreeUID++;
  m_rigidbody = Get<RigidBody>();
  if (m_isWithColorProperty) SetColorProperty(m_color);
  if (VariationCount() > 0) ApplyVariation(m_variationsDefaultIndex);
}

void LE_Object::OnDestroy() { m_outlineMaterial = nullptr; }

std::vector<std::string> LE_Object::Variations() const {
  std::vector<std::string> names;
  // Material looks win when both lists are filled. VariationCount and ApplyVariation choose the
  // same way, and the three must agree, or an index would name one look and show another.
  if (!m_variationsMaterial.empty()) {
    for (const LE_ObjectVariationMaterial& look : m_variationsMaterial) names.push_back(look.m_name);
  } else {
    for (const LE_ObjectVariationActivateDeactivate& look : m_variationsActivateDeactivate)
      names.push_back(look.m_name);
  }
  return names;
}

int LE_Object::VariationCount() const {
  return m_variationsMaterial.empty() ? m_variationsActivateDeactivate.Count() : m_variationsMaterial.Count();
}

void LE_Object::ApplyVariation(int p_variationIndex) {
  const int count = VariationCount();
  // An object with no looks keeps the index that its level gave it.
  if (count == 0) {
    m_variationsDefaultIndex = p_variationIndex;
    return;
  }
  // With 3 looks, index 2 is the last valid one, and 3 or -1 is logged and leaves the present
  // look. With a single look any index is accepted: look 0 is shown and the stored index stays
  // untouched.
  if (count > 1 && (p_variationIndex < 0 || p_variationIndex >= count)) {
    LogError("LE_LogicObjects: ApplyVariation: p_variationIndex '{}' is out of bounds [0,{}]",
             p_variationIndex, count - 1);
    return;
  }
  const int index = count == 1 ? 0 : p_variationIndex;
  if (!m_variationsMaterial.empty()) {
    ApplyMaterialVariation(m_variationsMaterial[index]);
  } else {
    ApplyActivateDeactivateVariation(m_variationsActivateDeactivate[index]);
  }
  if (count > 1) m_variationsDefaultIndex = index;
}

void LE_Object::ApplyActivateDeactivateVariation(const LE_ObjectVariationActivateDeactivate& look) {
  const size_t count = PairedCount(
      look.m_objs, look.m_objIsActivateStates,
      "LE_ObjectVariationActivateDeactivate: Apply: the 'Objs' array must be of same length as the "
      "'ObjIsActivateStates' array! The active state of the game object at index i will be overwritten the "
      "'ObjIsActivateStates' at index i!");
  for (size_t i = 0; i < count; ++i) {
    if (look.m_objs[i]) look.m_objs[i]->SetActive(look.m_objIsActivateStates[i]);
  }
}

void LE_Object::ApplyMaterialVariation(const LE_ObjectVariationMaterial& look) {
  const size_t count = PairedCount(
      look.m_renderers, look.m_rendererMaterials,
      "LE_ObjectVariationMaterial: Apply: the 'Renderers' array must be of same length as the "
      "'RendererMaterials' array! The materials of the renderer at index i will be overwritten the "
      "'RendererMaterials' at index i!");
  // The outline would be lost with the old materials: it is taken off first, and comes back with the
  // selection.
  if (m_isSelected) {
    // Must be false before the call, since ApplySelectionState reads it to choose between showing
    // and hiding.
    m_isSelected = false;
    ApplySelectionState();
  }
  for (size_t i = 0; i < count; ++i) {
    if (look.m_renderers[i]) look.m_renderers[i]->materials = look.m_rendererMaterials[i].m_materials;
  }
  // The materials just put on come from the look's list, so the object's colour has to be applied
  // to them again.
  if (m_isWithColorProperty) SetColorProperty(m_color);
}

void LE_Object::SetColorProperty(const Color& color) {
  m_color = color;
  // Hidden parts are tinted too, so that a part which another look shows later already has the
  // colour.
  for (const Ref<MeshRenderer>& renderer : object().GetAllInChildren<MeshRenderer>(Search::kHiddenToo)) {
    if (IsPartOfEditHandle(renderer->object())) continue;
    for (int i = 0; i < renderer->materials.Count(); ++i) {
      if (!renderer->materials[i]) continue;
      if (IsOutline(renderer->materials[i])) {
        // Points the slot at this object's own outline material, the one whose width OnLateFrame
        // keeps up to date.
        if (m_outlineMaterial) renderer->materials[i] = m_outlineMaterial;
        continue;
      }
      if (const Asset<Material> own = renderer->OwnMaterial(i)) {
        own->SetColor(color);
        // An object's own materials are solid; one made less than opaque is seen through.
        Surface& surface = own->Edit();
        // An alpha of 0.5 switches the surface to kAlpha, and a later alpha of 1 switches it back
        // to kOpaque. At 0.999 or above, a surface with some other blend keeps it.
        if (color.a < kOpaqueAlpha) {
          surface.blend = Blend::kAlpha;
        } else if (surface.blend == Blend::kAlpha) {
          surface.blend = Blend::kOpaque;
        }
      }
    }
  }
}

bool LE_Object::IsWithRigidbodies() {
  // An empty optional means that nobody has asked yet. A false answer is kept as well, so a body
  // added after the first call is not noticed.
  if (!m_isWithRigidbodies) m_isWithRigidbodies = static_cast<bool>(object().GetInChildren<RigidBody>());
  return *m_isWithRigidbodies;
}

void LE_Object::SetIsSelected(bool selected) {
  // Nothing is drawn here. The flag leaves the outline to the next OnLateFrame, so several changes
  // within one frame lead to a single BuildOutline.
  if (selected == m_isSelected) return;
  m_isSelected = selected;
  m_isSelectedChanged = true;
}

void LE_Object::SolveCollisionAndDeactivateRigidbody() {
  if (!m_rigidbody) return;
  // Calling this again while the object is still settling starts the count over at 8.
  m_isSolvingCollisions = true;
  m_solveCollisionCounter = kSolveCollisionSteps;
  m_rigidbody->kinematic = false;
}

void LE_Object::DeactivateRigidbody() {
  if (m_rigidbody) m_rigidbody->kinematic = true;
}

void LE_Object::Remember(const Collision& collision) {
  // When several contacts are reported between two steps, only the last one counts.
  if (m_isSolvingCollisions) m_latestCollisionNormal = collision.normal;
}

void LE_Object::OnStep() {
  if (!m_isSolvingCollisions || !m_rigidbody) return;
  // The counter runs from 8 down to 0 and then to -1, so nine steps can move the object and the
  // tenth makes its body kinematic again.
  if (m_solveCollisionCounter < 0) {
    m_rigidbody->kinematic = true;
    m_isSolvingCollisions = false;
    return;
  }
  --m_solveCollisionCounter;
  if (m_latestCollisionNormal) {
    // Out of what it was dropped into, a little each step, and never flung.
    m_rigidbody->Stop();
    // A normal of length 1 and a step of 0.02 seconds move it 0.02 units, or one unit per second
    // while contact lasts. The normal is then dropped, so the next push needs a new contact.
    object().SetPosition(object().position() + *m_latestCollisionNormal * clock().step);
    m_latestCollisionNormal.reset();
  }
}

void LE_Object::OnLateFrame() {
  if (m_isSelectedChanged) {
    m_isSelectedChanged = false;
    BuildOutline();
  }
  const Ref<Camera> camera = Camera::Main(world());
  if (!m_outlineMaterial || !camera) return;
  // As wide on the screen, however far away it is.
  const bool orthogonal = camera->orthographic;
  // In perspective, a camera 30 units away gives a width of 30 / 300 = 0.1, and one 60 units away
  // gives 0.2. An orthographic view does not shrink things with distance, so a fixed width serves
  // there.
  m_outlineMaterial->SetFloat(
      "_Outline",
      orthogonal ? 0.005f : Distance(camera->object().position(), object().position()) / OUTLINE_INV_WIDTH);
  m_outlineMaterial->SetFloat("_IsOrthogonal", orthogonal ? 1 : 0);
}

void LE_Object::BuildOutline() {
  // Made before the combiners, which are all given this one material.
  if (!m_outlineMaterial) {
    m_outlineMaterial =
        MakeAsset<Material>(Surface{.shader = Shader::kOutline, .color = Color::Hex(0xff7a1a), .fog = false});
    m_outlineMaterial->name = "LE_SelectionOutline";
  }
  if (!m_isSubMeshCombinersBuilt) {
    // Set before the search, so an object without renderers logs its error at the first selection
    // change only; later calls go on with an empty list of combiners.
    m_isSubMeshCombinersBuilt = true;
    List<Ref<MeshRenderer>> renderers;
    for (const Ref<MeshRenderer>& renderer : object().GetAllInChildren<MeshRenderer>(Search::kHiddenToo)) {
      if (!IsPartOfEditHandle(renderer->object())) renderers.push_back(renderer);
    }
    if (renderers.empty()) {
      LogError(
          "LE_Object: could not add selection outline, because neither a MeshFilter nor a "
          "SkinnedMeshRenderer "
          "was found!");
      return;
    }
    for (const Ref<MeshRenderer>& renderer : renderers) {
      if (!renderer->mesh) {
        LogError("LE_Object: missing mesh in object '{}' in mesh filter of '{}'", object().name(),
                 renderer->object().name());
        continue;
      }
      // Its own copy, since a part of all its triangles may be added.
      Asset<Mesh> own = MakeAsset<Mesh>(renderer->mesh->data());
      own->name = renderer->mesh->name;
      // Renderer and combiner get the same copy, so that what the combiner adds shows on this
      // renderer and not on others using the original mesh.
      renderer->mesh = own;
      m_subMeshCombiners.emplace_back(m_outlineMaterial, own, renderer);
    }
  }
  ApplySelectionState();
}

void LE_Object::ApplySelectionState() {
  // Until the outline is first built the list is empty, and this does nothing.
  for (LE_SubMeshCombiner& combiner : m_subMeshCombiners) {
    m_isSelected ? combiner.ShowCombinedSubMesh() : combiner.HideCombinedSubMesh();
  }
}

}  // namespace zav
