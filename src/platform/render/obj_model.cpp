/*
 * Reads a model in stages: it checks the file's size, loads the material library into memory, has
 * tinyobj parse both, then sorts the triangles into one part for each material. Each corner gets a
 * vertex of its own, so none are shared between triangles. A failure at any stage returns null
 * with the reason in `error`, and the half-built model is dropped.
 */
#include "platform/render/obj_model.h"

#include <tiny_obj_loader.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/storage/files.h"

namespace zav {
namespace fs = std::filesystem;
namespace {

// Gives the one library it was made with, whatever the model asks for.
class OneLibrary : public tinyobj::MaterialReader {
 public:
  explicit OneLibrary(std::string text) : text_(std::move(text)) {}
  bool operator()(const std::string&, std::vector<tinyobj::material_t>* materials,
                  std::map<std::string, int>* names, std::string* warning, std::string* error) override {
    // A model may ask for a library more than once, and a stream that was already read to its end
    // would give nothing.
    std::istringstream stream(text_);
    tinyobj::LoadMtl(names, materials, &stream, warning, error);
    return true;
  }

 private:
  std::string text_;
};

std::string Picture(const tinyobj::material_t& material, const std::string& mtl_file,
                    const std::string& folder) {
  if (material.diffuse_texname.empty()) return "";
  // The name counts from the library's folder, but an absolute one replaces that folder, so the
  // check below is made on the joined path. A picture that fails it is left out and the model
  // still loads.
  const std::string path = (fs::path(mtl_file).parent_path() / material.diffuse_texname).string();
  return IsInsideFolder(path, folder) && fs::is_regular_file(path) ? path : "";
}

}  // namespace

std::optional<ObjModel> LoadObjModel(const std::string& obj_file, const std::string& mtl_file,
                                     const std::string& picture_folder, std::string& error,
                                     const ObjLimits& limits) {
  std::error_code failed;
  // This form of file_size reports failure through `failed` and does not throw. The limit is
  // tested before any parsing.
  const uintmax_t size = fs::file_size(obj_file, failed);
  if (failed || size > limits.bytes) {
    error = obj_file + (failed ? " cannot be read" : " is too large");
    return std::nullopt;
  }
  std::ifstream obj(obj_file);
  std::ifstream mtl(mtl_file);
  std::stringstream library;
  // A library that can't be opened is no error: the text stays empty.
  if (mtl) library << mtl.rdbuf();
  OneLibrary reader(library.str());

  tinyobj::attrib_t attributes;
  std::vector<tinyobj::shape_t> shapes;
  std::vector<tinyobj::material_t> materials;
  std::string warning;
  // The last argument has tinyobj split faces into triangles, which the loop below counts on when
  // it takes indices by threes.
  if (!obj || !tinyobj::LoadObj(&attributes, &shapes, &materials, &warning, &error, &obj, &reader, true)) {
    if (error.empty()) error = obj_file + " cannot be read";
    return std::nullopt;
  }

  ObjModel model;
  for (const tinyobj::material_t& material : materials) {
    model.materials.push_back({material.name,
                               Color(material.diffuse[0], material.diffuse[1], material.diffuse[2], 1),
                               Picture(material, mtl_file, picture_folder)});
  }
  // Part 0 must exist, as it takes the triangles that have no valid material.
  if (model.materials.empty()) model.materials.push_back({"Default"});
  model.mesh.parts.resize(model.materials.size());

  // at() throws for an index past the end, and also for a negative one, which turns into a huge
  // unsigned number. The catch below makes that an error message.
  const auto position = [&](int i) {
    return Vec3(attributes.vertices.at(3 * i), attributes.vertices.at(3 * i + 1),
                attributes.vertices.at(3 * i + 2));
  };
  try {
    for (const tinyobj::shape_t& shape : shapes) {
      const std::vector<tinyobj::index_t>& indices = shape.mesh.indices;
      // Stops before an incomplete last triangle: 8 indices give 2 faces.
      for (size_t face = 0; face * 3 + 2 < indices.size(); ++face) {
        const int material = face < shape.mesh.material_ids.size() ? shape.mesh.material_ids[face] : -1;
        const size_t part =
            material >= 0 && static_cast<size_t>(material) < model.materials.size() ? material : 0;
        const Vec3 a = position(indices[face * 3].vertex_index),
                   b = position(indices[face * 3 + 1].vertex_index),
                   c = position(indices[face * 3 + 2].vertex_index);
        // Used for corners that name no normal, which makes the triangle look flat.
        const Vec3 flat = Normalized(Cross(b - a, c - a));
        for (int corner = 0; corner < 3; ++corner) {
          const tinyobj::index_t& index = indices[face * 3 + corner];
          Vertex vertex;
          vertex.position = position(index.vertex_index);
          vertex.normal = index.normal_index >= 0 ? Vec3(attributes.normals.at(3 * index.normal_index),
                                                         attributes.normals.at(3 * index.normal_index + 1),
                                                         attributes.normals.at(3 * index.normal_index + 2))
                                                  : flat;
          if (index.texcoord_index >= 0)
            vertex.uv = Vec2(attributes.texcoords.at(2 * index.texcoord_index),
                             attributes.texcoords.at(2 * index.texcoord_index + 1));
          // Taken before the push, so the size is the new vertex's index.
          model.mesh.parts[part].push_back(static_cast<uint32_t>(model.mesh.vertices.size()));
          model.mesh.vertices.push_back(vertex);
          // Counts corners, not the file's own vertices: a cube of 12 triangles uses up 36.
          // Testing at each push stops the growth one past the limit.
          if (model.mesh.vertices.size() > limits.vertices) {
            error = obj_file + " has too many vertices";
            return std::nullopt;
          }
        }
      }
    }
  } catch (const std::out_of_range&) {
    error = obj_file + " names a vertex that it does not have";
    return std::nullopt;
  }
  return model;
}

}  // namespace zav
