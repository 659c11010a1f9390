/*
 * Draws the stored name and number into a picture and puts it on the rider's suit material.
 * OnFirstFrame reads both texts, and SetName and SetNo replace one and redraw through
 * UpdateTextureFunc. Save alone writes them back to the preferences.
 */
#include "garage/jersey/load_jersey.h"

#include "bike/rider/rider.h"
#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"

namespace zav {

ZAV_COMPONENT(LoadJersey) {
  type.Base<DecalCamera>();
  ZAV_FIELDS(RiderMaterial, JerName, JerseyName, JerseyNumber);
}

void LoadJersey::OnFirstFrame() {
  JerName = StoredCapitals("JerseyName", "PLAYER");
  JerNum = StoredCapitals("JerseyNumber", "0");
  UpdateTextureFunc();
  if (!Get<Rider>()->Garage) RemoveRenderer();
}

void LoadJersey::UpdateTextureFunc() {
  if (!RendererOBJ) return;
  LoadRenderJerseyInfo();
  Write(*JerseyName, JerName);
  Write(*JerseyNumber, JerNum);
  JerseyName->SetActive(RenderJerseyInfo);
  JerseyNumber->SetActive(RenderJerseyInfo);
  // The texts and their visibility are set first, since this shot is what the suit will show.
  Shoot();
  RiderMaterial->SetPicture("Main_Txd", final_texture);
}

void LoadJersey::SetName(const std::string& name) {
  JerName = name;
  UpdateTextureFunc();
}

void LoadJersey::SetNo(const std::string& number) {
  JerNum = number;
  UpdateTextureFunc();
}

void LoadJersey::Save() {
  auto& preferences = Use<Preferences>();
  preferences.SetText("JerseyName", JerName);
  preferences.SetText("JerseyNumber", JerNum);
  preferences.Save();
}

}  // namespace zav
