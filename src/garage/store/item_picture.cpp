#include "garage/parts/bike_parts.h"
#include "platform/render/thumbnails.h"
#include "platform/scene/describe.h"
#include "platform/ui/sprite.h"

namespace zav {

// Puts a studio picture of a store item on its sprite.
class ItemPicture : public Component {
 public:
  // What is pictured: the first of these that is set, or else a variant of the bike's part set.
  Asset<Template> model;
  Ref<Object> subject;
  PartKind part = PartKind::kGraphic;
  int variant = 0;

  // The item may be no more than a picture on one of the subject's materials.
  Asset<Material> material;
  Asset<Picture> wearing;

  float yaw = 240, pitch = 12;
  Vec2 pixels{256, 160};

  // The bike on show may be another each time, and is not there yet when the scene begins.
  void OnActivate() override { stale_ = true; }
  void OnLateFrame() override {
    if (std::exchange(stale_, false)) Get<Sprite>()->picture = material ? ShootWearing() : Shoot();
  }

 private:
  ThumbnailView View() const { return {RoundToInt(pixels.x), RoundToInt(pixels.y), yaw, pitch}; }

  Asset<Picture> Shoot() const {
    auto& studio = Use<Thumbnails>();
    if (model) return studio.Of(model, View());
    if (subject) return studio.Of(*subject, View());
    const Bike_Parts& parts = *world().FindWithTag("Parts_Manager")->Get<Bike_Parts>();
    if (part == PartKind::kExhaust) return studio.Of(parts.Exhausts[variant], View());
    const Ref<Object> piece = parts.Variant(part, variant);
    return piece ? studio.Of(*piece, View()) : nullptr;
  }

  // A picture of objects keeps their materials as they are at that moment; one of a template does not.
  Asset<Picture> ShootWearing() const {
    const Asset<Picture> worn = material->picture();
    material->SetPicture(wearing);
    Ref<Object> copy;
    if (model) copy = world().Instantiate(*model, {.prepare = [](Object& root) { root.SetActive(false); }});
    const Asset<Picture> picture = copy ? Use<Thumbnails>().Of(*copy, View()) : Shoot();
    if (copy) copy->Destroy();
    material->SetPicture(worn);
    return picture;
  }

  bool stale_ = true;
};

ZAV_COMPONENT(ItemPicture) {
  ZAV_FIELDS(model, subject, part, variant, material, wearing, yaw, pitch, pixels);
}

}  // namespace zav
