/*
 * Ties each collider to a solid, its counterpart in the physics space, which exists only while the
 * component is active. The solid gets its shape through BuildShape, where each kind of collider
 * applies the object's scale to its own fields. Reshape marks the solid as misshapen after such a
 * field has changed.
 */
#include "platform/physics/collider.h"

#include "platform/physics/internal/space.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/terrain_collider.h"
#include "platform/render/mesh.h"
#include "platform/scene/describe.h"
#include "platform/terrain/terrain_data.h"

namespace zav {
namespace {

float Largest(Vec3 scale) { return std::max({scale.x, scale.y, scale.z}); }

}  // namespace

ZAV_COMPONENT(Collider) { ZAV_FIELDS(trigger, friction, bounce, meets); }

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnActivate() { solid_ = std::make_unique<Solid>(*this, *Use<Physics>().space_); }
void Collider::OnDeactivate() { solid_.reset(); }

Ref<RigidBody> Collider::body() const {
  // The body found earlier, or the lack of one, stands while the relink count is the same. After a
  // change, the old body still serves if this object is under it; otherwise the parents are
  // searched upwards, passing over bodies that are not listed.
  if (solid_ && solid_->body_found_at == Object::relinks()) {
    return solid_->body ? Ref<RigidBody>(solid_->body->body) : nullptr;
  }
  if (solid_ && solid_->body && object().IsUnder(solid_->body->body.object())) return solid_->body->body;
  for (const Object* above = &object(); above; above = above->parent().get()) {
    if (const Ref<RigidBody> found = above->Get<RigidBody>(); found && found->motion().listed) return found;
  }
  return nullptr;
}

void Collider::FindBodyAgain() {
  if (solid_) solid_->space.Release(*solid_);
}

void Collider::Reshape() {
  if (!solid_) return;
  solid_->misshapen = true;
  solid_->OnMoved();
}

ZAV_COMPONENT(BoxCollider) {
  type.Base<Collider>();
  ZAV_FIELDS(center, size);
}

void BoxCollider::BuildShape(Solid& solid, Vec3 scale) const {
  solid.MakeBox(center * scale, size * scale / 2.0f);
}

ZAV_COMPONENT(SphereCollider) {
  type.Base<Collider>();
  ZAV_FIELDS(center, radius);
}

void SphereCollider::SetRadius(float new_radius) {
  // Setting the same radius again costs no new shape.
  if (std::exchange(radius, new_radius) != new_radius) Reshape();
}

void SphereCollider::BuildShape(Solid& solid, Vec3 scale) const {
  // A sphere stays round under an uneven scale: radius 0.5 at scale (1, 2, 3) becomes 1.5.
  solid.MakeSphere(center * scale, radius * Largest(scale));
}

ZAV_COMPONENT(CapsuleCollider) {
  type.Base<Collider>();
  ZAV_FIELDS(from, to, radius);
}

void CapsuleCollider::BuildShape(Solid& solid, Vec3 scale) const {
  // It is as thick as the scale across it makes it. The middle point keeps it off the crest of a terrain.
  const Vec3 across = scale * glm::sqrt(glm::max(1.0f - Normalized(to - from) * Normalized(to - from), 0.0f));
  // For a capsule along y at scale (2, 5, 3), `across` is (2, 0, 3), so radius 0.5 becomes 1.5 and
  // the 5 only lengthens it.
  solid.MakeRoundedHull({from * scale, (from + to) * scale / 2.0f, to * scale}, radius * Largest(across));
}

ZAV_COMPONENT(MeshCollider) {
  type.Base<Collider>();
  ZAV_FIELDS(mesh, convex);
}

void MeshCollider::BuildShape(Solid& solid, Vec3 scale) const {
  if (mesh) convex ? solid.MakeHull(*mesh, scale) : solid.MakeTriangles(mesh, scale);
}

ZAV_COMPONENT(TerrainCollider) {
  type.Base<Collider>();
  ZAV_FIELDS(data);
}

void TerrainCollider::BuildShape(Solid& solid, Vec3) const {
  // A terrain that belongs to a body gets no shape.
  if (!solid.body) solid.MakeTerrain();
}

}  // namespace zav
