/*
 * Keeps a GPU copy of each mesh and picture under its original's address, along with the version
 * last uploaded. Binding a mesh compares versions and uploads when they differ; for pictures
 * Prepare does this, and binding one to a unit uploads nothing, so Prepare or TargetOf has to come
 * first. A picture that a camera draws has a Target in place of its texture. FreeGone drops the
 * entries whose originals have expired.
 */
#include "platform/render/gl/uploads.h"

#include <cstddef>

namespace zav::gl {
namespace {

constexpr GLenum kMaxAnisotropy = 0x84FE;  // From EXT_texture_filter_anisotropic.

void SetUp(GLuint sampler, Sampling sampling, bool software_renderer) {
  const bool mipmaps = sampling == Sampling::kRepeat || sampling == Sampling::kClamp;
  const GLenum plain = sampling == Sampling::kNearest ? GL_NEAREST : GL_LINEAR;
  // The software renderer blends four texels of one level here, not eight of two.
  const GLenum mipmapped = software_renderer ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, mipmaps ? mipmapped : plain);
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, plain);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glSamplerParameteri(sampler, axis, sampling == Sampling::kRepeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  // A sampler2DShadow lookup is only defined with comparison on: it returns how the depth test
  // came out, not the stored depth.
  if (sampling == Sampling::kShadow)
    glSamplerParameteri(sampler, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  if (mipmaps && !software_renderer && extensions.find("texture_filter_anisotropic") != extensions.npos) {
    glSamplerParameterf(sampler, kMaxAnisotropy, 8);
  }
}

// The caller has bound the vertex array that is to record these inputs and the index buffer.
void UploadMesh(const MeshData& mesh, Uploads::Geometry& geometry) {
  Fill(GL_ARRAY_BUFFER, geometry.vertices, mesh.vertices);
  Feed(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  Feed(kNormal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
  Feed(kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  Feed(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  if (!mesh.skin.empty()) {
    Fill(GL_ARRAY_BUFFER, geometry.skin, mesh.skin);
    Feed(kBones, 4, GL_UNSIGNED_BYTE, sizeof(SkinWeights), offsetof(SkinWeights, bones), false);
    Feed(kWeights, 4, GL_FLOAT, sizeof(SkinWeights), offsetof(SkinWeights, weights));
  }
  std::vector<uint32_t> indices;
  geometry.part_offsets.clear();
  for (const std::vector<uint32_t>& part : mesh.parts) {
    // Taken before the part is added, so it is where the part starts: after a first part of 6
    // indices, the second starts at byte 24.
    geometry.part_offsets.push_back(indices.size() * sizeof(uint32_t));
    indices.insert(indices.end(), part.begin(), part.end());
  }
  Fill(GL_ELEMENT_ARRAY_BUFFER, geometry.indices, indices);
}

// Into the bound vertex array: the uploaded mesh, but with the normals of a shell around it.
void UploadShell(const MeshData& mesh, Uploads::Geometry& geometry) {
  // Only the normals get a buffer of their own. The rest is read from the buffers that UploadMesh
  // filled, so that has to run first.
  Fill(GL_ARRAY_BUFFER, geometry.shell_normals, mesh.ShellNormals());
  Feed(kNormal, 3, GL_FLOAT, sizeof(Vec3), 0);
  glBindBuffer(GL_ARRAY_BUFFER, geometry.vertices);
  Feed(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  Feed(kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  Feed(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  if (!mesh.skin.empty()) {
    glBindBuffer(GL_ARRAY_BUFFER, geometry.skin);
    Feed(kBones, 4, GL_UNSIGNED_BYTE, sizeof(SkinWeights), offsetof(SkinWeights, bones), false);
    Feed(kWeights, 4, GL_FLOAT, sizeof(SkinWeights), offsetof(SkinWeights, weights));
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.indices);
}

void SendLevel(int level, const Image& image, const Picture::Region& region) {
  // Rows in memory are a whole image apart, even when the region is narrower. In an image 8 wide,
  // a region at (2, 3) starts at pixel 26.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, image.width);
  glTexSubImage2D(GL_TEXTURE_2D, level, region.x, region.y, region.width, region.height, GL_RGBA,
                  GL_UNSIGNED_BYTE, &image.pixels[region.y * image.width + region.x]);
}

}  // namespace

Uploads::Uploads(bool software_renderer) {
  // A sampler's index is its Sampling's number, which Bind relies on to find it.
  for (size_t i = 0; i < samplers_.size(); ++i)
    SetUp(samplers_[i], static_cast<Sampling>(i), software_renderer);
}

void Uploads::FreeGone() {
  // An entry that was never given an original counts as expired too.
  const auto gone = [](const auto& entry) { return entry.second.original.expired(); };
  std::erase_if(meshes_, gone);
  std::erase_if(pictures_, gone);
}

Uploads::Geometry& Uploads::Bind(const Asset<Mesh>& mesh) {
  Entry<Geometry>& entry = meshes_[mesh.get()];
  glBindVertexArray(entry.inputs);
  // A new entry has no version, which differs from any number, so it is uploaded the first time.
  // The vertex array is bound before this because UploadMesh writes into it.
  if (entry.version != mesh->version()) {
    entry.original = mesh.shared();
    entry.version = mesh->version();
    UploadMesh(mesh->data(), entry);
    mesh->ForgetDecoded();
  }
  return entry;
}

Uploads::Geometry& Uploads::BindShell(const Asset<Mesh>& mesh) {
  // Brings the shared buffers up to date, but leaves the plain vertex array bound, so the shell's
  // is bound after it. The shell has its own version, so a mesh that is never drawn as one costs
  // nothing extra.
  Geometry& geometry = Bind(mesh);
  glBindVertexArray(geometry.shell_inputs);
  if (geometry.shell_version != mesh->version()) {
    geometry.shell_version = mesh->version();
    UploadShell(mesh->data(), geometry);
    mesh->ForgetDecoded();
  }
  return geometry;
}

void Uploads::Prepare(const Asset<Picture>& picture, bool thrifty) {
  if (!picture) return;
  constexpr int kLarge = 1024 * 1024;
  // Large goes by area: 2048 by 512 just reaches it.
  const bool halved = thrifty && picture->mipmaps && picture->width() * picture->height() >= kLarge;
  Entry<Pixels>& entry = pictures_[picture.get()];
  // One that has been wanted whole stays whole.
  if (entry.version == picture->version() && (halved || !entry.halved)) return;
  entry.original = picture.shared();
  entry.version = picture->version();
  Upload(*picture, halved, entry);
  picture->ForgetDecoded();
}

void Uploads::Upload(Picture& picture, bool halved, Pixels& pixels) {
  Image smaller = halved ? picture.image().Halved() : Image();
  const Image& image = halved ? smaller : picture.image();
  // Returning before TakeChanges leaves the pending changes, and the texture as it was.
  if (image.pixels.empty()) return;
  const Vec2 size(image.width, image.height);
  Picture::Region changed = picture.TakeChanges();
  // Down to a single texel: 300 by 200 gets 9 levels, as ilogb(300) is 8.
  const int levels = picture.mipmaps ? std::ilogb(std::max(size.x, size.y)) + 1 : 1;
  const bool fresh = size != pixels.size || picture.mipmaps != pixels.mipmaps || pixels.target;
  // Storage can't be resized, so this starts a new texture and drops any target. Only the Pixels
  // part of the entry is replaced; the original and version that Prepare has just set stay.
  if (fresh) pixels = {.size = size, .mipmaps = picture.mipmaps};
  // The changed region is in the picture's own pixels, so it doesn't fit a halved copy, which is
  // sent whole.
  if (fresh || size != picture.size()) changed = {0, 0, image.width, image.height};
  pixels.halved = halved;
  glBindTexture(GL_TEXTURE_2D, pixels.texture);
  if (fresh) glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, image.width, image.height);

  SendLevel(0, image, changed);
  // Drivers make mipmaps too, but a software one first compiles a shader for it.
  for (int level = 1; level < levels; ++level) {
    // When halved, `image` is `smaller` itself, so it is overwritten here; it is read only for
    // level 1, before that happens.
    smaller = (level == 1 ? image : smaller).Halved();
    SendLevel(level, smaller, {0, 0, smaller.width, smaller.height});
  }
}

void Uploads::Bind(int unit, const Asset<Picture>& picture, Sampling sampling) {
  Entry<Pixels>& entry = pictures_[picture.get()];
  Bind(unit, entry.target ? entry.target->color : entry.texture, sampling);
}

void Uploads::Bind(int unit, GLuint texture, Sampling sampling) {
  // The unit stays active, and Upload binds its texture to whichever unit is active, so preparing
  // a picture later would replace what this one holds.
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindSampler(unit, samplers_[static_cast<int>(sampling)]);
}

Target& Uploads::TargetOf(const Asset<Picture>& picture) {
  Entry<Pixels>& entry = pictures_[picture.get()];
  entry.original = picture.shared();
  // With the current version recorded, Prepare doesn't take the picture for a changed one, which
  // would make Upload drop the target.
  entry.version = picture->version();
  return entry.target ? *entry.target : entry.target.emplace(Target::kBoth);
}

}  // namespace zav::gl
