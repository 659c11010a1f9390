#pragma once

#include <string>

#include "platform/render/picture.h"

namespace zav {

// The catalogue record of one bike model: the resource "Catalogue/" and its id.
class BikeData : public Resource {
 public:
  static Asset<BikeData> Load(Resources& resources, const std::string& path);

  std::string Manufacturer;
  Asset<Picture> Manufacturer_Sprite;
  std::string Model_Name;
  int Displacement = 0;    // cc.
  float engine_Power = 0;  // HP.
  int Model_Year = 0;
  int Price = 0;  // Garage cash.
};

}  // namespace zav
