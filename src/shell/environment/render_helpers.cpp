#include "platform/render/decals.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/describe.h"
#include "platform/terrain/vegetation_view.h"

// Behaviours that set up how scenery is drawn.
namespace zav {

// Merges the meshes at and below its object into one, in world space: it belongs at the origin.
class CombineMesh : public Component {
 public:
  void OnFirstFrame() override {
    MeshData merged;
    merged.parts.emplace_back();
    for (const Ref<MeshRenderer>& source : object().GetAllInChildren<MeshRenderer>()) {
      if (source->mesh) Append(merged, source->mesh->data(), source->object());
      if (&source->object() != &object()) source->object().SetActive(false);
    }
    Get<MeshRenderer>()->mesh = MakeAsset<Mesh>(std::move(merged));
  }

 private:
  static void Append(MeshData& merged, const MeshData& piece, const Object& placed_by) {
    const uint32_t first = merged.vertices.size();
    for (Vertex vertex : piece.vertices) {
      vertex.position = placed_by.PointToWorld(vertex.position);
      vertex.normal = Normalized(placed_by.DirectionToWorld(vertex.normal / placed_by.scale()));
      merged.vertices.push_back(vertex);
    }
    for (const std::vector<uint32_t>& part : piece.parts) {
      for (uint32_t index : part) merged.parts[0].push_back(first + index);
    }
  }
};
ZAV_COMPONENT(CombineMesh) {}

class MenuBikeShowcase : public Component {
 public:
  Asset<Material> BikeMaterial;
  Asset<Picture> BikeTexture;

  void OnFirstFrame() override { BikeMaterial->SetPicture(BikeTexture); }
};
ZAV_COMPONENT(MenuBikeShowcase) { ZAV_FIELDS(BikeMaterial, BikeTexture); }

// Gives the decal beside it a projector's size and picture.
class ProjectionToDecal : public Component {
 public:
  Ref<Projector> Projector_S;

  void OnFrame() override {
    DecalProjector& decal = *Get<DecalProjector>();
    decal.size = Vec3(Vec2(2 * Projector_S->orthographic_size), 1000);
    decal.material->SetPicture("Base_Map", Projector_S->material->GetPicture("_MainTex"));
  }
};
ZAV_COMPONENT(ProjectionToDecal) { ZAV_FIELDS(Projector_S); }

// Gives every material the shader that this build has under its shader's name.
class ShaderReconnect : public Component {
 public:
  void ReconnectShaders() {
    for (const Ref<MeshRenderer>& renderer : world().FindAll<MeshRenderer>()) {
      for (const Asset<Material>& material : renderer->materials) {
        if (!material) continue;
        Shader found{};
        Parse(Print(material->surface().shader), found);
        if (found != material->surface().shader) material->Edit().shader = found;
      }
    }
  }

  void OnFirstFrame() override { ReconnectShaders(); }
};
ZAV_COMPONENT(ShaderReconnect) { ZAV_ACTIONS(ReconnectShaders); }

// Keeps a sky that is carried along from turning.
class DynamicSky_Positioner : public Component {
 public:
  void OnFrame() override { object().SetRotation({}); }
};
ZAV_COMPONENT(DynamicSky_Positioner) {}

// Draws a horizon after all that is solid and before all that is see-through.
class HorBehind : public Component {
 public:
  void OnFirstFrame() override { Get<MeshRenderer>()->OwnMaterial()->Edit().queue = 2800; }
};
ZAV_COMPONENT(HorBehind) {}

// Lets the camera beside it show the vegetation that another camera would.
class UseReferenceCamera : public Component {
 public:
  Ref<Camera> reference;
  int _delay = 1;  // Frames.

  void OnFrame() override {
    _delay = std::max(_delay - 1, 0);
    if (const Ref<VegetationView> view = Get<VegetationView>(); view && _delay == 0)
      view->reference = reference;
  }
};
ZAV_COMPONENT(UseReferenceCamera) { ZAV_FIELDS(reference, _delay); }

}  // namespace zav
