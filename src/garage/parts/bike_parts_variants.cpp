/*
 * Shows, builds and exports the picked variant of each part kind. One table, kKinds, ties a kind
 * to its pick, its variant list, its paint and its export target, and the general methods look
 * them up there. Change shows one object of a set, while exhausts and hand guards are built from
 * templates under a mount that is emptied first. Colourable picks are also handed to ColorMats on
 * the main camera.
 */
#include "garage/choices.h"
#include "garage/parts/bike_parts.h"
#include "garage/parts/exhaust_sound_rep.h"
#include "garage/parts/part_colors.h"
#include "platform/storage/preferences.h"
#include "race/main_camera.h"

namespace zav {
namespace {

enum class Paint { kFixed, kColourable };
using Mount = Ref<Object> Bike_Parts::*;

// One row per PartKind, found by index, so a new kind needs its row at the same place. A row left
// off the end would still compile, with null members.
struct KindFields {
  int Bike_Parts::*pick;
  Bike_Parts::Variants Bike_Parts::*variants;  // Null for a kind that is not a set of objects.
  Paint paint;
  Mount exported_to;
};

using P = Bike_Parts;
using enum Paint;

// In the order of PartKind.
constexpr std::array<KindFields, kPartKindCount> kKinds = {{
    {&P::wheel_front_pick, &P::Wheel_front, kColourable, &P::RaceBike_FrontSus},
    {&P::wheel_rear_pick, &P::Wheel_rear, kColourable, &P::RaceBike_RearWheel},
    {&P::tire_front_pick, &P::Tires_front, kFixed, &P::RaceBike_FrontSus},
    {&P::tire_rear_pick, &P::Tires_rear, kFixed, &P::RaceBike_RearWheel},
    {&P::headlight_pick, &P::headlights, kColourable, &P::RaceBike},
    {&P::light_pick, &P::lights, kFixed, &P::RaceBike},
    {&P::shellfront_pick, &P::shells_front, kColourable, &P::RaceBike},
    {&P::sela_pick, &P::seles, kColourable, &P::RaceBike},
    {&P::xeroulaki_pick, &P::xeroulakia, kColourable, &P::RaceBike},
    {&P::laspotiras_pick, &P::laspotiras, kFixed, &P::RaceBike},
    {&P::boukala_pick, &P::boukales, kColourable, &P::RaceBike},
    {&P::exhaust_pick, nullptr, kFixed, nullptr},
    {&P::fbrake_pick, &P::Fbrakes, kFixed, &P::RaceBike},
    {&P::anartisi_pick, &P::anartisis, kFixed, &P::RaceBike_RearSus},
    {&P::mirrors_pick, &P::mirros, kFixed, &P::RaceBike},
    {&P::fanaria_pick, &P::Fanaria, kFixed, &P::RaceBike},
    {&P::patakia_pick, &P::Patakia, kFixed, &P::RaceBike},
    {&P::podia_pick, &P::Podies, kColourable, &P::RaceBike},
    {&P::brake_handle_pick, &P::BrakeHandles, kFixed, &P::RaceBike},
    {&P::cogWheelCap_pick, &P::CogWheelCaps, kColourable, &P::RaceBike},
    {&P::psalidi_pick, &P::Psalidia, kFixed, &P::RaceBike_RearSus},
    {&P::speedo_pick, &P::Speedo, kFixed, nullptr},
    {&P::graphic_pick, nullptr, kFixed, nullptr},
}};

const KindFields& FieldsOf(PartKind kind) { return kKinds[static_cast<size_t>(kind)]; }

void ClearMount(Object& mount) {
  DeleteAllChildren(mount);
  mount.world().resources().ReleaseUnused();
}

}  // namespace

int& Bike_Parts::Pick(PartKind kind) { return this->*FieldsOf(kind).pick; }

bool Bike_Parts::Colourable(PartKind kind) { return FieldsOf(kind).paint == kColourable; }

int Bike_Parts::VariantCount(PartKind kind) const {
  // The exhaust and graphic rows have a null variants pointer, so both kinds are answered before
  // it is followed.
  if (kind == PartKind::kExhaust) return Exhausts.Count();
  // The graphics are pictures that FollowSkinImage holds and checks.
  return kind == PartKind::kGraphic ? INT32_MAX : (this->*FieldsOf(kind).variants).Count();
}

Ref<Object> Bike_Parts::Variant(PartKind kind, int index) const {
  const auto variants = FieldsOf(kind).variants;
  return variants && (this->*variants).Has(index) ? (this->*variants)[index] : nullptr;
}

void Bike_Parts::Change(PartKind kind, int pick) {
  // Goes first because changeExhaust stores the pick itself, and does not when there is no mount.
  if (kind == PartKind::kExhaust) return changeExhaust(pick);
  Pick(kind) = pick;
  if (!FieldsOf(kind).variants) return;
  ShowOnly(this->*FieldsOf(kind).variants, pick);
  if (Colourable(kind)) OfferColors(Variant(kind, pick));
}

void Bike_Parts::OfferColors(const Ref<Object>& variant) const {
  const Ref<ColorMats> holder = OnMainCamera<ColorMats>(world());
  if (!holder) return;
  // Cleared before the checks, so a variant without paint leaves no materials of the earlier part
  // on offer.
  holder->MainMaterials.clear();
  const Ref<ObjectMaterials> paint = variant ? variant->Get<ObjectMaterials>() : nullptr;
  if (!paint) return;
  holder->MainMaterials = paint->MainMaterials;
  holder->DefaultColor = paint->DefaultColor;
  holder->Spec = paint->Spec;
  // ObjectMaterials loads by its object's name, so colours saved under this name come back when
  // the variant is shown.
  holder->part_name = variant->name();
}

void Bike_Parts::ChangeBodyColor(int pick) {
  // A preset needs both a colour and a gloss: with 5 colours and 3 glosses, picks 1 and 2 are
  // presets, while 0, 3 and 4 go on to the holder below.
  if (pick != 0 && Colors1.Has(pick) && Colors1_Gloss.Has(pick)) {
    BikeBodyMaterial->SetColor(Colors1[pick]);
    BikeBodyMaterial->SetFloat("_Glossiness", Colors1_Gloss[pick]);
    return;
  }
  const Ref<ColorMats> holder = OnMainCamera<ColorMats>(world());
  if (!holder) return;
  holder->MainMaterials = {BikeBodyMaterial};
  holder->DefaultColor = {BikeBodyMaterial->color()};
  holder->Spec = {BikeBodyMaterial->GetFloat("_Glossiness")};
  holder->part_name = "Body";
}

void Bike_Parts::changeExhaust(int pick) {
  if (!Exhaust_Parent) return;
  ClearMount(*Exhaust_Parent);
  exhaust_pick = pick;
  // An unusable pick is stored all the same; the mount stays empty and the sounds stay as they
  // were.
  if (!Exhausts.Has(pick) || !Exhausts[pick]) return LogInfo("No Exhaust found for {}", pick);
  world().Instantiate(*Exhausts[pick], {.parent = Exhaust_Parent});
  const auto sounds = object().parent()->Get<ExhaustSound_Rep>();
  if (!sounds) return;
  // The exhaust's own sounds go in first, so those that the mod lacks stay.
  sounds->SwapAudio(pick);
  if (Use<Preferences>().Has(ModSoundKey())) LoadModSounds();
}

void Bike_Parts::changeHandGuards(int pick) {
  if (!HandGuards_Parent) return;
  ClearMount(*HandGuards_Parent);
  HandGuards_pick = ValidChoice(HandGuards, pick);
  if (!HandGuards.empty()) world().Instantiate(*HandGuards[HandGuards_pick], {.parent = HandGuards_Parent});
}

void Bike_Parts::finalizeExport() {
  for (const KindFields& kind : kKinds) {
    // Also keeps the null variants of the exhaust and graphic rows from being followed, as their
    // targets are null too.
    if (!kind.exported_to || !(this->*kind.exported_to)) continue;
    const Variants& variants = this->*kind.variants;
    if (variants.Has(this->*kind.pick)) variants[this->*kind.pick]->SetParent(this->*kind.exported_to);
  }
  if (!RaceBike) return;
  for (const Ref<Object>& piece : NonParts) piece->SetParent(RaceBike);
  if (!Exhaust_Parent) return;
  // The exhaust was built from a template and is in no variant list, so it is moved as a child of
  // its mount.
  for (const Ref<Object>& exhaust : Exhaust_Parent->Children()) exhaust->SetParent(RaceBike);
}

}  // namespace zav
