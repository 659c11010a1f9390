#pragma once

#include "garage/parts/part_colors.h"

namespace zav {

class Slider;
class Sprite;

// The paint editor, on the main camera: sliders for the one or two materials of a part.
class ColorizeMaterial : public Component, public Paintwork {
 public:
  bool RaceMode = false;  // It does nothing.
  int maxmaterials = 0;
  List<Ref<Sprite>> ColorBox;      // The swatch of each material,
  List<Ref<Object>> ColorBoxLay;   // and its row.
  List<Ref<Slider>> Bars1, Bars2;  // Hue, saturation, value and gloss.
  List<Ref<Sprite>> ColorBackground, ColorBackground2;
  std::string part_name;  // Under which the colours are saved.
  List<Color> BoxColors;  // Presets.

  void OnFrame() override;
  // Begins to paint what the ColorMats beside it holds.
  void TakeOffer();
  void changeColorSlider();
  void getmcolor();
  void ColorButton(int id);
  void setDefault(int id);
  void Save() { SaveColors(world(), part_name); }
  void LoadColor() { LoadColors(world(), part_name); }

 private:
  int PaintedCount() const { return std::min(MainMaterials.Count(), 2); }
};

}  // namespace zav
