#pragma once

#include <array>
#include <optional>

#include "platform/assets/mesh_data.h"
#include "platform/assets/resources.h"
#include "platform/render/simplify.h"

namespace zav {

// Triangles that renderers and colliders share. As a resource it is a ".glb" file, read on first use.
class Mesh : public Resource {
 public:
  static Asset<Mesh> Load(Resources& resources, const std::string& path);

  Mesh() = default;
  explicit Mesh(MeshData data) { SetData(std::move(data)); }

  const MeshData& data() const;
  const Bounds& bounds() const;
  void SetData(MeshData data);
  // Moves on with every change.
  uint32_t version() const { return version_; }

  // A version with fewer triangles that strays by about `tolerance` at most; unset if this one should be
  // used. Only meshes from files have them.
  Asset<Mesh> Coarser(float tolerance, Detail keep = Detail::kLooks) const;

 private:
  static constexpr int kLevels = 7;

  void Decode() const;

  std::string file_;
  uint32_t version_ = 0;
  mutable bool decoded_ = true;
  mutable MeshData data_;
  mutable Bounds bounds_;
  // Each half as fine as the last; by what they keep.
  mutable std::array<std::array<std::optional<Asset<Mesh>>, kLevels>, 2> levels_;
};

}  // namespace zav
