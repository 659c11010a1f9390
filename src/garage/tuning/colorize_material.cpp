/*
 * Paints up to two materials of the part on offer from the sliders, and saves their colours. While
 * RaceMode is off, each frame drives the slider values into the materials, so the sliders have the
 * last word: code that changes a painted material directly has to call getmcolor to move the
 * sliders along, or the next frame paints over the change.
 */
#include "garage/tuning/colorize_material.h"

#include "garage/choices.h"
#include "platform/math/hsv.h"
#include "platform/scene/describe.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widgets/slider.h"

namespace zav {
namespace {

constexpr int kGlossBar = 3;

}  // namespace

ZAV_COMPONENT(ColorizeMaterial) {
  ZAV_FIELDS(RaceMode, maxmaterials, MainMaterials, ColorBox, ColorBoxLay, Bars1, Bars2, ColorBackground,
             ColorBackground2, part_name, BoxColors);
  ZAV_ACTIONS(ColorButton, setDefault);
}

void ColorizeMaterial::OnFrame() {
  if (RaceMode) return;
  maxmaterials = PaintedCount();
  changeColorSlider();
  Save();
  for (int i = 0; i < ColorBoxLay.Count(); ++i) {
    // With one painted material, row 0 is shown and the others are hidden. The same bound keeps
    // the index into MainMaterials valid below.
    Show(ColorBoxLay[i], i < maxmaterials);
    if (i < maxmaterials) ColorBox[i]->color = MainMaterials[i]->color();
  }
}

void ColorizeMaterial::TakeOffer() {
  const ColorMats& offer = *Get<ColorMats>();
  static_cast<Paintwork&>(*this) = offer;
  part_name = offer.part_name;
  // Without this the next frame would paint the new part with the former part's slider values.
  getmcolor();
}

void ColorizeMaterial::changeColorSlider() {
  for (int i = 0; i < PaintedCount(); ++i) {
    const auto& bars = i == 0 ? Bars1 : Bars2;
    const Color color = FromHsv({bars[0]->value, bars[1]->value, bars[2]->value});
    MainMaterials[i]->SetColor(color);
    MainMaterials[i]->SetFloat("_Glossiness", bars[kGlossBar]->value);
    for (const Ref<Sprite>& background : i == 0 ? ColorBackground : ColorBackground2)
      background->color = color;
  }
}

void ColorizeMaterial::getmcolor() {
  if (RaceMode) return;
  for (int i = 0; i < PaintedCount(); ++i) {
    const auto& bars = i == 0 ? Bars1 : Bars2;
    const Vec3 hsv = ToHsv(MainMaterials[i]->color());
    for (int bar = 0; bar < kGlossBar; ++bar) bars[bar]->SetValue(hsv[bar]);
    bars[kGlossBar]->SetValue(MainMaterials[i]->GetFloat("_Glossiness"));
  }
}

void ColorizeMaterial::ColorButton(int id) {
  // GameStoreManager::Refuse empties the list, and it stays so until an offer with materials is
  // taken.
  if (MainMaterials.empty()) return;
  MainMaterials[0]->SetColor(BoxColors[ValidChoice(BoxColors, id)]);
  getmcolor();
}

void ColorizeMaterial::setDefault(int id) {
  if (!MainMaterials.Has(id)) return;
  MainMaterials[id]->SetColor(DefaultColor[id]);
  MainMaterials[id]->SetFloat("_Glossiness", Spec[id]);
  getmcolor();
}

}  // namespace zav
