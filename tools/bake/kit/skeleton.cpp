/*
 * Flattens a tree of markup objects into an array of bones and ties vertices to it. A bone is
 * known by its index in that array, and Skin writes those indices into a shape. Bind then swaps
 * them for indices into the mesh's own bone list, so it runs after Skin and once for a mesh.
 */
#include "bake/kit/skeleton.h"

namespace zav::bake {
namespace {

SkinWeights Heaviest(std::vector<std::pair<float, int>> shares) {
  std::ranges::sort(shares, std::greater());
  shares.resize(4, {0, 0});
  SkinWeights result;
  for (int i = 0; i < 4; ++i) {
    result.weights[i] = shares[i].first;
    // A slot without weight repeats the heaviest bone, or Bind would list bone 0 for nothing.
    result.bones[i] = shares[shares[i].first > 0 ? i : 0].second;
  }
  result.weights /= glm::dot(result.weights, Vec4(1));
  return result;
}

}  // namespace

void Skeleton::AddChildren(const Markup& element, int parent) {
  for (const Markup* child : element.Children("Object")) {
    Bone bone{child->Get("name"), parent, child->Get("position", Vec3()), child->Get("rotation", Quat())};
    // The parent's rest is final here, since a parent is added before its children.
    bone.rest = (parent < 0 ? Mat4() : bones_[parent].rest) * Compose(bone.position, bone.rotation);
    bones_.push_back(bone);
    AddChildren(*child, bones_.size() - 1);
  }
}

int Skeleton::IndexOf(std::string_view name) const {
  const auto bone = std::ranges::find(bones_, name, &Bone::name);
  if (bone == bones_.end()) throw std::invalid_argument("there is no bone \"" + std::string(name) + "\"");
  return bone - bones_.begin();
}

void Skeleton::Skin(Shape& shape, const std::vector<std::string>& chain, float blend) const {
  std::vector<int> links;
  for (const std::string& name : chain) links.push_back(IndexOf(name));
  const auto joint = [&](size_t link) { return bones_[links[std::min(link, links.size() - 1)]].Joint(); };
  shape.skin.clear();
  for (const Vertex& vertex : shape.vertices) {
    // Each joint passes on the share of the vertex that lies beyond it.
    std::vector<std::pair<float, int>> shares = {{1, links[0]}};
    for (size_t link = 1; link < links.size(); ++link) {
      // The first bone only anchors the limb, which may leave it in any direction.
      const Vec3 onward = Normalized(joint(link + 1) - joint(link));
      // In a chain of two there is no further joint to point to, so the direction into the joint
      // serves instead.
      const bool leaving = link == 1 && links.size() > 2;
      const Vec3 along = leaving ? onward : Normalized(Normalized(joint(link) - joint(link - 1)) + onward);
      // A vertex level with the joint passes on half: a share of 1 becomes 0.5 and 0.5, so the sum
      // stays 1.
      const float passed =
          shares.back().first * SmoothStep(-blend, blend, Dot(vertex.position - joint(link), along));
      shares.back().first -= passed;
      shares.emplace_back(passed, links[link]);
    }
    shape.skin.push_back(Heaviest(std::move(shares)));
  }
}

void Skeleton::Bind(MeshData& mesh) const {
  std::vector<int> numbers(bones_.size(), -1);
  for (SkinWeights& weights : mesh.skin) {
    for (uint8_t& bone : weights.bones) {
      if (numbers[bone] < 0) {
        numbers[bone] = mesh.bones.size();
        mesh.bones.push_back({bones_[bone].name, AffineInverse(bones_[bone].rest)});
      }
      bone = numbers[bone];
    }
  }
}

}  // namespace zav::bake
