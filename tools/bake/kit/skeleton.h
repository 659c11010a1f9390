#pragma once

#include "bake/kit/shape.h"
#include "platform/assets/markup.h"

namespace zav::bake {

struct Bone {
  std::string name;
  int parent = -1;
  Vec3 position;  // At rest, in its parent's space.
  Quat rotation;
  Mat4 rest;  // From its own space to the model's.

  Vec3 Joint() const { return Vec3(rest[3]); }
};

// The tree of <Object>s below an element, parents before their children.
class Skeleton {
 public:
  Skeleton() = default;
  explicit Skeleton(const Markup& element) { AddChildren(element, -1); }

  const std::vector<Bone>& bones() const { return bones_; }
  // Throws std::invalid_argument if there is no such bone.
  int IndexOf(std::string_view name) const;
  // Gives a limb to a chain of bones. It bends over `blend` units on each side of a joint.
  void Skin(Shape& shape, const std::vector<std::string>& chain, float blend) const;
  // Names the bones in a mesh whose shapes were skinned here; only those in use are kept.
  void Bind(MeshData& mesh) const;

 private:
  void AddChildren(const Markup& element, int parent);

  std::vector<Bone> bones_;
};

}  // namespace zav::bake
