/*
 * Sets colours again on every frame, so a change at the source shows without any call between the
 * two. Three of the classes copy from a sprite or a material; MaterialColor_PingPong works its
 * colour out from the clock.
 */
#include "platform/render/mesh_renderer.h"
#include "platform/scene/describe.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

// Behaviours that keep a colour in step with another.
namespace zav {

class GetAlpha : public Component {
 public:
  bool image = false;     // It sets ThisImage, not ThisText.
  bool RawImage = false;  // It reads getAlphaFromRaw, not getAlphaFrom.
  Ref<Sprite> ThisImage, getAlphaFrom, getAlphaFromRaw;
  Ref<Text> ThisText;

  // Only the alpha is copied. Just the chosen source and target are touched, so the other
  // references may stay empty.
  void OnFrame() override {
    (image ? ThisImage->color : ThisText->color).a = (RawImage ? getAlphaFromRaw : getAlphaFrom)->color.a;
  }
};
ZAV_COMPONENT(GetAlpha) { ZAV_FIELDS(image, RawImage, ThisImage, ThisText, getAlphaFrom, getAlphaFromRaw); }

class UIGetC : public Component {
 public:
  Ref<Sprite> GetFrom;

  // The alpha comes along too, and a colour set on the graphic by other means is overwritten.
  void OnFrame() override { Get<Graphic>()->color = GetFrom->color; }
};
ZAV_COMPONENT(UIGetC) { ZAV_FIELDS(GetFrom); }

class UIImageGetMaterialColor : public Component {
 public:
  Asset<Material> GetFrom;

  void OnFrame() override { Get<Graphic>()->color = GetFrom->color(); }
};
ZAV_COMPONENT(UIImageGetMaterialColor) { ZAV_FIELDS(GetFrom); }

class MaterialColor_PingPong : public Component {
 public:
  Color Color1, Color2;

  void OnFirstFrame() override { material_ = Get<MeshRenderer>()->OwnMaterial(); }
  // Half the clock's time makes each way last two seconds: at 2 s the colour is Color2, at 3 s
  // halfway back, at 4 s Color1.
  void OnFrame() override { material_->SetColor(Lerp(Color1, Color2, PingPong(clock().time * 0.5, 1))); }

 private:
  Asset<Material> material_;
};
ZAV_COMPONENT(MaterialColor_PingPong) { ZAV_FIELDS(Color1, Color2); }

}  // namespace zav
