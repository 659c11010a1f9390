/*
 * Keeps an object's local pose and derives its world matrix and rotation lazily. Setters that take
 * world values convert them to the parent's space and end in a local setter, which calls Moved and
 * so marks the object and those below it stale. Settle later recomputes the world values and
 * clears the mark.
 */
#include "platform/scene/object.h"

namespace zav {

void Object::Settle() const {
  matrix_ = Compose(local_position_, local_rotation_, local_scale_);
  rotation_ = local_rotation_;
  if (parent_) {
    matrix_ = parent_->matrix() * matrix_;
    // Read directly, so the matrix() call above must have settled the parent first.
    rotation_ = parent_->rotation_ * rotation_;
  }
  ++world_version_;
  stale_ = false;
}

void Object::Moved() {
  ++local_version_;
  MarkStale();
}

void Object::MarkStale() {
  // A stale object's children are already stale, so the walk stops here, and watchers hear once
  // until the next Settle.
  if (stale_) return;
  stale_ = true;
  for (MoveWatcher* watcher : watchers_) watcher->OnMoved();
  for (Object* child : children_) child->MarkStale();
}

void Object::SetLocalPosition(Vec3 position) {
  local_position_ = position;
  Moved();
}

void Object::SetLocalRotation(const Quat& rotation) { SetLocalPose(local_position_, rotation); }

void Object::SetLocalScale(Vec3 scale) {
  local_scale_ = scale;
  Moved();
}

void Object::SetLocalPose(Vec3 position, const Quat& rotation) {
  local_position_ = position;
  local_rotation_ = Normalized(rotation);
  Moved();
}

Vec3 Object::scale() const {
  const Mat4& m = matrix();
  // Lengths carry no sign: a scale of -2 reads back as 2.
  return {Length(Vec3(m[0])), Length(Vec3(m[1])), Length(Vec3(m[2]))};
}

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position);
}

void Object::SetRotation(const Quat& rotation) {
  SetLocalRotation(parent_ ? parent_->rotation().Inverse() * Normalized(rotation) : rotation);
}

void Object::SetPose(Vec3 position, const Quat& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Object::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = Quat::AngleAxis(degrees, axis);
  SetPose(point + turn * (position() - point), turn * rotation());
}

void Object::LookAt(Vec3 point, Vec3 up) {
  if (point != position()) SetRotation(Quat::Look(point - position(), up));
}

}  // namespace zav
