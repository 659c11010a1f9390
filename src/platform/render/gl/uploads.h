#pragma once

#include <array>
#include <optional>
#include <unordered_map>

#include "platform/render/gl/target.h"
#include "platform/render/mesh.h"
#include "platform/render/picture.h"

namespace zav::gl {

// The vertex shaders' inputs.
enum Input : GLuint { kPosition, kNormal, kUv, kColor, kBones, kWeights, kPlace, kShape, kTint };

enum class Sampling { kRepeat, kClamp, kFlat, kNearest, kShadow, kCount };  // The last three have no mipmaps.

// OpenGL's copies of meshes and pictures. Each follows its original's changes and goes with it.
class Uploads {
 public:
  struct Geometry {
    VertexArray inputs;
    Buffer vertices, skin, indices;
    std::vector<size_t> part_offsets;  // Bytes.
    // The same, but with the normals that a shell around the mesh is pushed out along.
    VertexArray shell_inputs;
    Buffer shell_normals;
    std::optional<uint32_t> shell_version;
  };

  explicit Uploads(bool software_renderer);

  void FreeGone();
  // Uploads it if need be, and binds its vertex array.
  Geometry& Bind(const Asset<Mesh>& mesh);
  // The same, but binds the vertex array that feeds the shell's normals.
  Geometry& BindShell(const Asset<Mesh>& mesh);
  // Uploads it if need be. A picture that has yet to be drawn takes a framebuffer for that, so pictures are
  // prepared before a pass begins.
  // With `thrifty`, a large one is kept at half its size.
  void Prepare(const Asset<Picture>& picture, bool thrifty = false);
  void Bind(int unit, const Asset<Picture>& picture, Sampling sampling);
  void Bind(int unit, GLuint texture, Sampling sampling);
  // The framebuffer through which a camera draws the picture as it is now.
  Target& TargetOf(const Asset<Picture>& picture);

 private:
  struct Pixels {
    Texture texture;
    Vec2 size;
    bool mipmaps = false;
    bool halved = false;
    std::optional<Target> target;  // If it is set, it stands in for the texture.
  };
  template <class T>
  struct Entry : T {
    std::weak_ptr<Resource> original;  // Also keeps its address from being used again.
    std::optional<uint32_t> version;
  };

  void Upload(Picture& picture, bool halved, Pixels& pixels);

  std::unordered_map<const Mesh*, Entry<Geometry>> meshes_;
  std::unordered_map<const Picture*, Entry<Pixels>> pictures_;
  std::array<Sampler, static_cast<int>(Sampling::kCount)> samplers_;
};

}  // namespace zav::gl
