#include "garage/choices.h"
#include "garage/parts/bike_parts.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/describe.h"
#include "platform/ui/sprite.h"

namespace zav {

// Keeps its sprite the colour of a material, or of what an object is made of.
class ColorMeUI : public Component {
 public:
  bool picobj = false;
  Asset<Material> picfrom;
  Ref<MeshRenderer> picfromobject;

  void OnFrame() override { Get<Sprite>()->color = (picobj ? picfromobject->material() : picfrom)->color(); }
};
ZAV_COMPONENT(ColorMeUI) { ZAV_FIELDS(picobj, picfrom, picfromobject); }

// Puts the part set's body graphic on its own mesh.
class FollowSkinImage : public Component {
 public:
  Ref<Bike_Parts> PartManager;
  int pick = 0;
  List<Asset<Picture>> SkinImages;
  Asset<Material> ColorMainMaterial;

  void OnFrame() override {
    pick = PartManager->graphic_pick = ValidChoice(SkinImages, PartManager->graphic_pick);
    Material& skin = *Get<MeshRenderer>()->material();
    skin.SetPicture(SkinImages[pick]);
    skin.SetColor(ColorMainMaterial->color());
  }
};
ZAV_COMPONENT(FollowSkinImage) { ZAV_FIELDS(PartManager, pick, SkinImages, ColorMainMaterial); }

}  // namespace zav
