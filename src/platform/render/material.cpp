/*
 * Fills a Surface from markup and lets callers reach its members by property name. The tables tie
 * names to members, and a name in no table goes to the material's own map for that type. Getters
 * go through Read and leave the material unchanged. Setters go through Slot and Edit, so even a
 * name that is only stored sets keep_loaded.
 */
#include "platform/render/material.h"

#include "platform/scene/record.h"

namespace zav {
namespace {

template <class T>
struct Property {
  std::string_view name;
  T Surface::*member;
};

// Names may share a member: what is set as "_Color" is read back as "_BaseColor".
constexpr Property<Color> kColors[] = {
    {"_BaseColor", &Surface::color}, {"_Color", &Surface::color}, {"_EmissionColor", &Surface::emission}};
constexpr Property<float> kFloats[] = {{"_Glossiness", &Surface::gloss},
                                       {"DirtAmount", &Surface::dirt},
                                       {"_Cutoff", &Surface::cutoff},
                                       {"_Outline", &Surface::outline},
                                       {"_IsOrthogonal", &Surface::orthogonal}};
constexpr Property<Vec2> kVectors[] = {{"Suit_Tilling", &Surface::bump_tiling},
                                       {"Suit_Offset", &Surface::bump_offset}};
constexpr Property<Asset<Picture>> kPictures[] = {
    {"_BaseMap", &Surface::picture}, {"_MainTex", &Surface::picture}, {"Main_Txd", &Surface::picture},
    {"Base_Map", &Surface::picture}, {"_BumpMap", &Surface::bumps},   {"Extra_normal", &Surface::bumps}};
constexpr std::string_view kAlphaClip = "_AlphaClip";

// A name neither known nor stored gives T{}, so a getter can't tell unset from zero. The tables
// come first, as in Slot, so both look in the same place.
template <class T, size_t N>
T Read(const Surface& surface, const Property<T> (&known)[N], const auto& extras, std::string_view name) {
  for (const Property<T>& property : known) {
    if (property.name == name) return surface.*property.member;
  }
  const auto extra = extras.find(name);
  return extra != extras.end() ? extra->second : T{};
}

template <class T, size_t N>
T& Slot(Surface& surface, const Property<T> (&known)[N], auto& extras, std::string_view name) {
  for (const Property<T>& property : known) {
    if (property.name == name) return surface.*property.member;
  }
  // Creates the entry if need be; the caller assigns through the reference at once.
  return extras[std::string(name)];
}

Surface ReadSurface(Resources& resources, const Markup& markup) {
  Surface surface;
  // Grows with each read below, so AllowOnly must come after the last of them. "name" and "key"
  // are let through without being read here.
  std::string allowed = "name key";
  const auto read = [&]<class T>(const char* name, T& value) {
    allowed.append(" ").append(name);
    if constexpr (std::is_same_v<T, Asset<Picture>>) {
      value = resources.Load<Picture>(markup, name);
    } else {
      // Get is handed the member's own default along with the name.
      value = markup.Get(name, value);
    }
  };
// The member's name is also the attribute's name, so renaming a member changes what content must
// say. A new member needs a place in this list to be read.
#define ZAV_READ(member) read(#member, surface.member);
  ZAV_FOR_EACH(ZAV_READ, shader, blend, color, picture, tiling, offset, repeat, emission, gloss, metal, dirt,
               bumps, bump_tiling, bump_offset, alpha_clip, cutoff, two_sided, fog, on_top, decal, queue,
               cloud_color, grain, lane, outline, orthogonal)
#undef ZAV_READ
  markup.AllowOnly(allowed);
  return surface;
}

}  // namespace

Asset<Material> Material::Load(Resources& resources, const std::string& path) {
  const auto markup = resources.FindMarkup(path);
  // Markup that isn't found gives null, while a wrong tag goes to Fail.
  if (!markup) return nullptr;
  if (markup->tag != "Material") markup->Fail("expected a <Material>");
  return MakeAsset<Material>(ReadSurface(resources, *markup));
}

Color Material::GetColor(std::string_view property) const {
  return Read(surface_, kColors, colors_, property);
}

float Material::GetFloat(std::string_view property) const {
  // The clip flag is a bool and can't stand in the float table, so it is handled apart and reads
  // as 1 or 0.
  return property == kAlphaClip ? surface_.alpha_clip : Read(surface_, kFloats, floats_, property);
}

Vec2 Material::GetVector(std::string_view property) const {
  return Read(surface_, kVectors, vectors_, property);
}

Asset<Picture> Material::GetPicture(std::string_view property) const {
  return Read(surface_, kPictures, pictures_, property);
}

void Material::SetColor(std::string_view property, const Color& value) {
  Slot(Edit(), kColors, colors_, property) = value;
}

void Material::SetFloat(std::string_view property, float value) {
  if (property == kAlphaClip) {
    // Whatever isn't 0 switches it on: 0.5 is stored as true and reads back as 1.
    Edit().alpha_clip = value != 0;
  } else {
    Slot(Edit(), kFloats, floats_, property) = value;
  }
}

void Material::SetVector(std::string_view property, Vec2 value) {
  Slot(Edit(), kVectors, vectors_, property) = value;
}

void Material::SetPicture(std::string_view property, Asset<Picture> value) {
  Slot(Edit(), kPictures, pictures_, property) = std::move(value);
}

}  // namespace zav
