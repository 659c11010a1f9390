/*
 * Lowers a copy of the terrain's heights under both wheels while the local bike is on dirt, and
 * can hand the collider a smoothed copy. OnFirstFrame makes the copies, OnStep looks for the bike
 * until it has one, and OnFrame works out the depths and calls Dig for each wheel. Without the rut
 * copy OnFrame does nothing.
 */
#include "bike/ruts/terrain_de.h"

#include "bike/local_bike.h"
#include "bike/ride/ride.h"
#include "bike/tags.h"
#include "editor/level_editor/terrain/le_terrain_manager.h"
#include "platform/physics/terrain_collider.h"
#include "platform/physics/wheel.h"
#include "platform/scene/describe.h"
#include "platform/terrain/terrain.h"
#include "shell/settings/graphics_keys.h"
#include "shell/settings/preference_codec.h"

namespace zav {
namespace {

constexpr float kUsualDepth = 1.15f;  // Units.

}  // namespace

ZAV_COMPONENT(TerrainDe) {
  ZAV_FIELDS(Deform, follows_setting, TerrainSelect, deep, deepMultiplier, offset, myTextureLayer,
             smooth_Terrain, Smooth_Steps, SmoothTexture, Bike, bikepower);
}

void TerrainDe::OnFirstFrame() {
  if (!TerrainSelect) TerrainSelect = Get<Terrain>();
  if (follows_setting) Deform = PreferenceCodec::GetBool(Use<Preferences>(), graphics_keys::kRuts);
  // Ruts are written to a copy, so the height data the terrain came with keeps its shape.
  if (Deform) TerrainSelect->data = TerrainDataDirt = TerrainSelect->data->Copy();
  SmoothTerrain();
}

void TerrainDe::SmoothTerrain() {
  if (!smooth_Terrain) return;
  TerrainDataCol = TerrainSelect->data->Copy();
  LE_TerrainManager manager(TerrainDataCol);
  const TerrainBrush everywhere{SmoothTexture, 1, Vec2(0.5f)};
  manager.ChangeHeight(0.00015f, 0, everywhere);
  for (int i = 0; i < Smooth_Steps; ++i) manager.SmoothHeight(1, 5, everywhere, false, 90);
  TerrainSelect->Get<TerrainCollider>()->data = TerrainDataCol;
}

void TerrainDe::OnStep() {
  if (Deform && !Bike) Bike = FindLocalBike(world(), Among::kLast);
}

void TerrainDe::OnFrame() {
  const Ref<Ride> ride = Bike ? Bike->Get<Ride>() : nullptr;
  if (!Deform || !TerrainDataDirt || !ride || !ride->OnDirt() || dt() == 0) return;
  const TerrainData& data = *TerrainDataDirt;
  const Vec3 rear = ride->BackWheel->position() - TerrainSelect->object().position();
  // The ground under the rear wheel decides for both wheels.
  if (myTextureLayer < data.layer_count() && data.WeightAt(rear.x, rear.z, myTextureLayer) >= 1) return;

  bikepower = ride->RearSlip();
  // On a terrain 100 units high the usual depth is 1.15 / 100 = 0.0115. A rear slip of 900 deepens
  // that wheel's rut by another 0.001.
  const float depth = (deep > 0 ? deep : kUsualDepth / data.size().y) * deepMultiplier;
  Dig({*ride->Back_wheelPhys, ride->SpringPosition.y, 0.5f, depth + bikepower / 900000}, depth);
  Dig({*ride->Front_wheelPhys, ride->SpringPosition.x, 0.2f, 1.27f * depth}, depth);
}

void TerrainDe::Dig(const Press& press, float base_depth) {
  const Ref<Collider> ground = press.wheel.ground().collider;
  if (!ground || ground->object().tag() != kDirtTag) return;
  TerrainData& data = *TerrainDataDirt;
  const Vec3 anchor = press.wheel.object().position() - TerrainSelect->object().position();
  const Vec2 place = offset + Vec2(anchor.x, anchor.z) / data.cell_size();
  const int x = RoundToInt(place.x);
  const int y = RoundToInt(place.y);
  if (std::min(x, y) < 1 || std::max(x, y) >= data.resolution()) return;

  const float height = anchor.y / data.size().y;
  const float spring = press.spring / data.size().y - base_depth;
  // With a height of 100, an anchor and spring at 50 and a depth of 0.0115, spring is 0.4885,
  // below 0.5 - 0.0008, so the sample is set to 0.4885. The new height is measured from the anchor
  // and not from the present ground, so staying on one spot digs no deeper.
  if (height - press.ceiling < spring && spring < height - 0.0008f)
    data.SetHeight(x, y, height - press.depth);
}

}  // namespace zav
