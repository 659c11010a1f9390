/*
 * Puts off reading a file until data() or bounds() first needs it, and keeps the simplified
 * versions that Coarser makes.
 */
#include "platform/render/mesh.h"

#include "platform/render/simplify.h"

namespace zav {
namespace {

constexpr size_t kWorthSimplifying = 120;  // Triangles.
constexpr float kFinestCells = 256;        // Along the longest side.

}  // namespace

Asset<Mesh> Mesh::Load(Resources& resources, const std::string& path) {
  const std::optional<std::string> file = resources.FindFile(path, ".glb");
  if (!file) return nullptr;
  const auto mesh = MakeAsset<Mesh>();
  mesh->file_ = *file;
  mesh->decoded_ = false;
  return mesh;
}

const MeshData& Mesh::data() const {
  if (!decoded_) Decode();
  return data_;
}

const Bounds& Mesh::bounds() const {
  if (!decoded_) Decode();
  return bounds_;
}

void Mesh::SetData(MeshData data) {
  data_ = std::move(data);
  bounds_ = data_.ComputeBounds();
  decoded_ = true;
  // Without a file Coarser gives null, so levels made from the old data are no longer handed out.
  file_.clear();
  ++version_;
}

Asset<Mesh> Mesh::Coarser(float tolerance, Detail keep) const {
  if (file_.empty() || CountTriangles(data()) < kWorthSimplifying) return nullptr;
  const Vec3 size = bounds_.size();
  const float finest = std::max({size.x, size.y, size.z}) / kFinestCells;
  // Written this way round, it also turns away a tolerance that is not a number.
  if (!(tolerance >= finest && finest > 0)) return nullptr;

  // Rounds down to a power of two: with a longest side of 256, finest is 1, and a tolerance of 5
  // takes level 2, simplified at 4.
  const int level = std::min(std::ilogb(tolerance / finest), kLevels - 1);
  std::optional<Asset<Mesh>>& coarser = levels_[static_cast<int>(keep)][level];
  if (!coarser) {
    MeshData simpler = Simplify(data_, std::ldexp(finest, level), keep);
    // Under four fifths must remain. A null is kept too, so a failed try isn't repeated.
    const bool saves_much = CountTriangles(simpler) * 5 < CountTriangles(data_) * 4;
    coarser = saves_much ? MakeAsset<Mesh>(std::move(simpler)) : nullptr;
  }
  return *coarser;
}

void Mesh::Decode() const {
  decoded_ = true;
  try {
    data_ = DecodeMesh(ReadWholeFile(file_).value_or(""));
  } catch (const std::invalid_argument& error) {
    throw ContentError(file_ + ": " + error.what());
  }
  bounds_ = data_.ComputeBounds();
}

}  // namespace zav
