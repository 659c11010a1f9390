/*
 * Loads a model mod from disk and hangs it under the bike as a new object with one mesh and a list
 * of materials. ModManager passes the path in and also loads the pictures.
 */
#include "mods/installed/obj_import.h"

#include <filesystem>

#include "mods/mod_manager.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/obj_model.h"
#include "platform/scene/describe.h"

namespace zav {
namespace fs = std::filesystem;
namespace {

constexpr Vec3 kMountPosition{0.06f, -5.86f, 0.08f};
constexpr int kPicturePixels = 1024;

}  // namespace

ZAV_COMPONENT(OBJimport) {
  ZAV_FIELDS(ObjPath, BikeBase, LoadedObj);
  ZAV_ACTIONS(SetModelMod);
}

void OBJimport::SetModelMod() {
  const Ref<ModManager> mods = Get<ModManager>();
  // The mod's own folder: its pictures may lie anywhere in it, and nowhere else.
  const std::string folder = fs::path(ObjPath).parent_path().parent_path().string();
  std::string error;
  // For an ObjPath "root/12/Bike/bike" the folder is "root/12", two levels up, and the files are
  // "bike.obj" and "bike.mtl" in "Bike".
  std::optional<ObjModel> model = LoadObjModel(ObjPath + ".obj", ObjPath + ".mtl", folder, error);
  if (!model) return LogError("The model {} cannot be loaded: {}", ObjPath, error);

  Object& loaded = world().Create(fs::path(ObjPath).filename().string(), BikeBase);
  loaded.SetLocalPose(kMountPosition, Quat::Euler({0, 180, 0}));
  loaded.SetLocalScale(Vec3(1));
  loaded.Add<MeshRenderer>([&](MeshRenderer& renderer) {
    renderer.mesh = MakeAsset<Mesh>(std::move(model->mesh));
    // A material is added even when a part has no picture, or no ModManager is there to load it,
    // so the order stays that of the model's materials.
    for (const ObjModel::Material& part : model->materials) {
      Surface surface;
      surface.color = part.color;
      if (!part.picture.empty() && mods)
        surface.picture = mods->LoadPNG(part.picture, kPicturePixels, kPicturePixels);
      renderer.materials.push_back(MakeAsset<Material>(surface));
    }
  });
  LoadedObj = loaded;
}

void ModManager::LoadModelMod(const std::string& path) {
  // Needs an OBJimport on the same object. Its ObjPath is set first, as SetModelMod takes no
  // argument.
  OBJimport& import = *Get<OBJimport>();
  import.ObjPath = path;
  import.SetModelMod();
}

}  // namespace zav
