#include "garage/jersey/decal_camera.h"

#include "multiplayer/binding/player_beh.h"
#include "platform/assets/text.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"

namespace zav {

ZAV_COMPONENT(DecalCamera) { ZAV_FIELDS(RendererOBJ, RenderJerseyInfo, JerNum); }

void DecalCamera::OnCreate() {
  const auto player = object().GetInParents<PlayerBeh>();
  if (!player || player->owned) return;
  LogInfo("Destroying BodyRenderer For NonMine");
  RemoveRenderer();
}

// The scene is shown for just this moment, so that no other camera ever sees it. The result keeps the name of
// the picture it is drawn over: that name is what the other riders of a room are told, and they show that
// picture without this device's lettering.
void DecalCamera::Shoot() {
  Camera& camera = *RendererOBJ->Get<Camera>();
  RendererOBJ->SetActive(true);
  camera.Render();
  RendererOBJ->SetActive(false);
  if (!final_texture) final_texture = MakeAsset<Picture>(camera.target->width(), camera.target->height());
  final_texture->CopyFrom(*camera.target);
  const Ref<Object> under = RendererOBJ->FindDescendant("Picture");
  const Ref<MeshRenderer> quad = under ? under->Get<MeshRenderer>() : nullptr;
  const Asset<Material> material = quad ? quad->material() : nullptr;
  final_texture->name = material && material->picture() ? material->picture()->name : "";
}

void DecalCamera::LoadRenderJerseyInfo() {
  RenderJerseyInfo = Use<Preferences>().GetInt("RenderJerseyInfo", RenderJerseyInfo) == 1;
}

std::string DecalCamera::StoredCapitals(const char* key, const char* fallback) const {
  return ToUpper(Use<Preferences>().GetText(key, fallback));
}

void DecalCamera::Write(Object& text_object, const std::string& text) {
  for (const Ref<Text>& layer : text_object.GetAllInChildren<Text>(Search::kHiddenToo)) layer->text = text;
}

void DecalCamera::RemoveRenderer() {
  if (RendererOBJ) std::exchange(RendererOBJ, nullptr)->Destroy();
}

}  // namespace zav
