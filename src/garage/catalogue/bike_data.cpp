/*
 * Turns one markup record of the catalogue into a BikeData asset, and returns null when the path
 * has no record, so a caller must test the result before using it.
 */
#include "garage/catalogue/bike_data.h"

namespace zav {

Asset<BikeData> BikeData::Load(Resources& resources, const std::string& path) {
  const auto record = resources.FindMarkup(path);
  if (!record) return nullptr;
  // "name" is accepted in a record, though nothing below copies it into the bike.
  record->AllowOnly(
      "name Manufacturer Manufacturer_Sprite Model_Name Displacement engine_Power Model_Year Price");
  const auto bike = MakeAsset<BikeData>();
  bike->Manufacturer = record->Get("Manufacturer");
  bike->Manufacturer_Sprite = resources.Load<Picture>(*record, "Manufacturer_Sprite");
  bike->Model_Name = record->Get("Model_Name");
  bike->Displacement = record->Get<int>("Displacement");
  bike->engine_Power = record->Get<float>("engine_Power");
  bike->Model_Year = record->Get<int>("Model_Year");
  bike->Price = record->Get<int>("Price");
  return bike;
}

}  // namespace zav
