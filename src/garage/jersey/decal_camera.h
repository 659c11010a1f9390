#pragma once

#include <string>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace zav {

// Paints lettering onto a texture: it owns a small hidden scene of a picture, some texts and a camera.
class DecalCamera : public Component {
 public:
  Ref<Object> RendererOBJ;  // Carries the camera; the texts are its children. Unset once it has been removed.
  bool RenderJerseyInfo = true;
  std::string JerNum;
  Asset<Picture> final_texture;

  void OnCreate() override;

 protected:
  // Draws the scene into `final_texture`.
  void Shoot();
  void LoadRenderJerseyInfo();
  std::string StoredCapitals(const char* key, const char* fallback) const;
  static void Write(Object& text_object, const std::string& text);
  void RemoveRenderer();
};

}  // namespace zav
