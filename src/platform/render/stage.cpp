/*
 * Keeps track of the active drawables and builds the View of one camera. Observe fills in the
 * camera's settings, atmosphere and grading, then lights and shadows, and lets the drawables add
 * themselves last, when the rest of the view is ready for them.
 */
#include "platform/render/stage.h"

#include "platform/device/device.h"
#include "platform/render/drawable.h"
#include "platform/render/graphics_settings.h"
#include "platform/render/light.h"

namespace zav {

void Drawable::OnActivate() { Use<Stage>().Add(*this); }
void Drawable::OnDeactivate() { Use<Stage>().Remove(*this); }

void Stage::Add(Drawable& drawable) {
  drawable.place_ = drawables_.size();
  drawables_.push_back(&drawable);
}

void Stage::Remove(Drawable& drawable) {
  // Lets a drawable that is not in the list, or has already left it, pass without effect.
  if (drawable.place_ >= drawables_.size() || drawables_[drawable.place_] != &drawable) return;
  // The last one fills the gap, which avoids shifting the rest but changes their order: removing
  // place 1 of 4 moves the drawable from place 3 to 1.
  drawables_.back()->place_ = drawable.place_;
  drawables_[drawable.place_] = drawables_.back();
  drawables_.pop_back();
}

Ground* Stage::GroundUnder(Vec3 point) const {
  const auto found =
      std::ranges::find_if(grounds, [&](const Ground* ground) { return ground->Covers(point); });
  return found != grounds.end() ? *found : nullptr;
}

View Stage::Observe(const Camera& camera, Vec2 size) const {
  const GraphicsSettings& settings = world_.Use<GraphicsSettings>();
  View view(Lens(camera, size));
  view.camera = camera;
  view.backdrop = camera.backdrop;
  view.background = camera.background;
  view.quality_level = settings.quality_level;
  // The environment that became active last wins.
  if (!environments.empty()) view.atmosphere = *environments.back();
  if (!camera.fog) view.atmosphere.fog_density = 0;
  if (const Ref<PostEffects> effects = camera.Get<PostEffects>(); effects && effects->enabled()) {
    view.grading = *effects;
  }
  if (settings.polish && !camera.target) {
    // Polish goes on top of the camera's own grading, though bloom is only raised to a minimum.
    // The bloom setting comes after it and so has the last word.
    view.grading.saturation += 0.14f;
    view.grading.contrast += 0.08f;
    view.grading.bloom = std::max(view.grading.bloom, 0.15f);
  }
  if (!settings.bloom) view.grading.bloom = 0;
  view.anti_aliasing = camera.anti_aliasing;

  AddLights(view);
  if (view.sun.casts_shadows && !camera.orthographic) {
    view.CastShadows(settings.shadow_distance, !world_.Use<Device>().software_renderer);
  }
  for (Drawable* drawable : drawables_) {
    if (!camera.mask.Has(drawable->object().layer())) continue;
    world_.Guard(*drawable, [&] { drawable->Collect(view); });
  }
  return view;
}

void Stage::AddLights(View& view) const {
  float brightest = 0;
  for (const Light* light : lights) {
    const Object& object = light->object();
    const Vec3 color = ToLinear(light->color) * light->intensity;
    if (light->kind != LightKind::kSun) {
      // The cosine of half the cone: 0.866 for a spot of 60 degrees. No cosine is as low as -3, so
      // other lamps have no edge.
      const float edge = light->kind == LightKind::kSpot ? std::cos(Radians(light->spot_angle / 2)) : -3;
      view.lamps.push_back({object.position(), light->range, color, object.forward(), edge});
    } else if (light->intensity > brightest) {
      brightest = light->intensity;
      view.sun = {-object.forward(), color, light->shadows};
    }
  }
}

}  // namespace zav
