/*
 * Draws the rider's number onto the bike's picture and gives the result to the bike's materials.
 * LoadPlateColor and UpdateNoPos prepare the plates for one bike, and UpdateTextureFunc then reads
 * the stored number, takes the shot and hands it out. The hidden scene may have been removed;
 * moving and redrawing then do nothing.
 */
#include "garage/jersey/load_body_render.h"

#include "bike/ride/ride.h"
#include "garage/choices.h"
#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"

namespace zav {
namespace {

struct SidePlates {
  float x, y, x2;
};

// Both sides share one height, y; x and x2 place them across. Bike 7 gets 2.8 and -2.8 at -3.48,
// and an unlisted bike such as 4 gets the default.
SidePlates SidePlatesOf(int bike) {
  switch (bike) {
    case 0:
    case 6: return {3.076f, -3.48f, -3.154f};
    case 1:
    case 7:
    case 14:
    case 15: return {2.8f, -3.48f, -2.8f};
    case 2:
    case 8:
    case 17: return {3.199f, -3.32f, -3.224f};
    case 3:
    case 9: return {3.08f, -3.434f, -3.08f};
    case 10:
    case 11: return {2.78f, -3.434f, -2.719f};
    default: return {2.85f, -3.54f, -2.85f};
  }
}

Color ReadableOn(const Color& ground) {
  // Green weighs most, as the eye sees it brightest: yellow gives 0.89 and black digits, pure red
  // 0.3 and white ones.
  const float brightness = 0.3f * ground.r + 0.59f * ground.g + 0.11f * ground.b;
  return brightness > 0.55f ? kBlack : kWhite;
}

}  // namespace

ZAV_COMPONENT(LoadBodyRender) {
  type.Base<DecalCamera>();
  ZAV_FIELDS(Bike_Material, backdrop, Front_No, Side_1_No, Side_2_No, bike_int, No_Color);
  ZAV_ACTIONS(UpdateTextureFunc);
}

void LoadBodyRender::OnFirstFrame() {
  // Comes first because it sets bike_int, which the next line uses.
  LoadPlateColor(Use<Preferences>().GetInt("SelectedBike"));
  UpdateNoPos(bike_int);
  UpdateTextureFunc();
  // A ride needs just the one shot. The materials keep final_texture, a copy that does not depend
  // on the camera.
  if (object().parent()->Get<Ride>()) RemoveRenderer();
}

void LoadBodyRender::LoadPlateColor(int bike) {
  bike_int = bike;
  No_Color = StoredColor(Use<Preferences>(), NumberedKey("PlateNum_Color_", bike), kClear);
  if (No_Color.a == 0) No_Color = kWhite;  // Never chosen.
}

void LoadBodyRender::UpdateNoPos(int bike) {
  if (!RendererOBJ) return;
  constexpr float kDepth = 3;
  const SidePlates plates = SidePlatesOf(bike);
  Side_1_No->SetLocalPosition({plates.x, plates.y, kDepth});
  Side_2_No->SetLocalPosition({plates.x2, plates.y, kDepth});
}

void LoadBodyRender::LoadInfo() {
  JerNum = StoredCapitals("JerseyNumber", "");
  LoadRenderJerseyInfo();
  backdrop->SetColor(No_Color.WithAlpha(1));
  for (const Ref<Object>& plate : {Front_No, Side_1_No, Side_2_No}) {
    // An empty text wipes the number left by an earlier shot.
    Write(*plate, RenderJerseyInfo ? JerNum : "");
    plate->Get<Text>()->color = ReadableOn(No_Color);
  }
}

void LoadBodyRender::UpdateTextureFunc() {
  if (!RendererOBJ) return;
  LoadInfo();
  Shoot();
  // All of these materials share one picture, which later shots overwrite in place.
  for (const Asset<Material>& material : Bike_Material) material->SetPicture("_BaseMap", final_texture);
}

}  // namespace zav
