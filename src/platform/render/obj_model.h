#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/assets/mesh_data.h"
#include "platform/math/color.h"

namespace zav {

// A model in the Wavefront text form, with the material library that goes with it.
struct ObjModel {
  struct Material {
    std::string name;
    Color color{1, 1, 1, 1};
    std::string
        picture;  // The whole path of its diffuse picture; empty if it has none, or names one outside.
  };
  MeshData mesh;  // One part for each material.
  std::vector<Material> materials;
};

struct ObjLimits {
  uint64_t bytes = 32ull << 20;  // Of the model's file.
  size_t vertices = 2'000'000;
};

// Reads `obj_file` with the material library `mtl_file`; the library that the model itself names is not
// read. A picture is taken only from inside `picture_folder`. Null, with the reason, if it cannot be read.
std::optional<ObjModel> LoadObjModel(const std::string& obj_file, const std::string& mtl_file,
                                     const std::string& picture_folder, std::string& error,
                                     const ObjLimits& limits = {});

}  // namespace zav
