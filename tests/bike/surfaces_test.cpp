/*
 * Checks that what lies under the wheels decides grip, sound, smoke and ruts, and that trigger
 * zones do not count as ground. A test hands Begin the markup of the roads or zones it wants,
 * rides or moves the bike onto them, and reads the tyres and the terrain. The last test needs no
 * riding and compares the terrain that is drawn with the one that collides.
 */
#include "bike/bike_test.h"
#include "bike/ruts/terrain_de.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/physics.h"
#include "platform/physics/terrain_collider.h"
#include "platform/physics/wheel.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/ribbons.h"
#include "platform/terrain/terrain.h"

namespace zav {
namespace {

class SurfacesTest : public EveryRateTest {
 protected:
  void RideTo(float z) {
    ASSERT_LT(Cruise(60, 20, [&] { return bike().position().z > z; }), 20);
  }
  void ExpectSurface(bool dirt) {
    EXPECT_EQ(tyres().Dirt, dirt);
    EXPECT_EQ(ride->Chain_Audio->clip, dirt ? ride->Chain_Dirt : ride->Chain_Asphalt);
    // Both sides are truth values: the asphalt skid must be the chosen clip exactly when the
    // surface is not dirt.
    EXPECT_EQ(ride->Sound_Tire->clip == ride->AsphaltSkid_Sound, !dirt);
    EXPECT_EQ(tyres().Tire_Smoke[TireWhear_test::kRear]->emitting, dirt);
    EXPECT_EQ(tyres().Dirt_trail_rear->emitting, dirt);
    EXPECT_NEAR(ride->Back_wheelPhys->sideways_friction.stiffness, dirt ? 1.25 : 6, 0.3);
  }
};

TEST_P(SurfacesTest, GripSoundAndSmokeFollowWhatCarriesTheWheels) {
  Begin(R"(
    <Object name="Coin" tag="FloatingCoin" position="0 0 50"><BoxCollider size="20 9 60" trigger="true"/></Object>
    <Object name="Respawn 1" position="0 0 50"><BoxCollider size="20 9 60" trigger="true"/></Object>
    <Object name="Road" position="0 0 200"><BoxCollider size="40 0.06 200"/></Object>)");
  // Both zones reach from 20 to 80, so the bike is inside them here and must still read the dirt
  // below, while the respawn point is taken over. The road runs from 100 to 300, which puts 160
  // and 260 on it and 360 beyond.
  RideTo(60);
  ExpectSurface(true);
  EXPECT_EQ(ride->RespawnAt, world().Find("Respawn 1"));
  RideTo(160);
  ExpectSurface(false);

  // A hop clear of the road: after the landing the surface must be asphalt again.
  ride->Body_Bike->SetVelocity(ride->Body_Bike->velocity() + kUp * 3.0f);
  EXPECT_LT(WaitUntil([&] { return !ride->AnyWheelTouchesGround(); }, 1), 1);
  RideTo(260);
  ExpectSurface(false);
  RideTo(360);
  ExpectSurface(true);
}

TEST_P(SurfacesTest, AZoneIsNotGround) {
  Begin(R"(<Object name="Zone" position="0 50 0"><BoxCollider size="40" trigger="true"/></Object>)");
  EXPECT_FALSE(ride->Airborne());
  // The zone's top is at 70, so a bike that took it for ground would land there and not be
  // airborne.
  bike().SetPosition({0, 75, 0});
  Wait(2);
  EXPECT_TRUE(ride->Airborne());
  EXPECT_FALSE(rider().FallOf);
}

TEST_P(SurfacesTest, MudPullsTheBikeDown) {
  Begin(R"(<Object name="Mud" position="0 0 40"><BoxCollider size="20" trigger="true"/><Mud/></Object>)");
  Wait(2);
  // The height is taken after settling on plain ground, so whatever it loses in the zone is the
  // mud's doing.
  const float height = bike().position().y;
  bike().SetPosition({0, height, 40});
  Wait(2);
  EXPECT_LT(bike().position().y, height - 0.03f);
}

TEST_P(SurfacesTest, RutsAreDugIntoACopyAndOnlyInDirt) {
  Begin(R"(<Object name="Road" position="0 0 150"><BoxCollider size="40 0.06 100"/></Object>)");
  Object& ground = *world().Find("Ground");
  const Asset<TerrainData> original = ground.Get<TerrainCollider>()->data;
  ground.Add<Terrain>([&](Terrain& terrain) { terrain.data = original; });
  TerrainDe& ruts = ground.Add<TerrainDe>([](TerrainDe& added) {
    added.Deform = true;
    added.myTextureLayer = 1;
    added.deep = 0.012f;
  });
  RideTo(190);
  // World zero is sample 1024 and the untouched ground is 20 high, so depth(40) reads sample 1064.
  // That is on dirt; 160 is on the road, which covers 100 to 200.
  const auto depth = [&](float z) { return 20 - ruts.TerrainDataDirt->HeightAt(1024, 1024 + z); };
  EXPECT_THAT(depth(40), ::testing::AllOf(::testing::Gt(0.05), ::testing::Lt(0.7)));
  EXPECT_NEAR(depth(160), 0, 1e-3);
  // The same spot in the shared asset must be untouched, or the ruts would show up wherever else
  // it is used.
  EXPECT_NEAR(original->HeightAt(1024, 1064), 20, 1e-3);
  EXPECT_EQ(ground.Get<Terrain>()->data, ruts.TerrainDataDirt);

  // Off the map's edge, on dirt of another kind.
  Build(R"(<Object tag="Dirt_surface" position="-1100 -1 0"><BoxCollider size="100 2 400"/></Object>)");
  bike().SetPosition({-1100, 0.3f, 0});
  const uint32_t version = ruts.TerrainDataDirt->version();
  Wait(1);
  // An unchanged version shows that nothing was written, not even at the nearest edge.
  EXPECT_EQ(ruts.TerrainDataDirt->version(), version);
}

AT_EVERY_RATE(SurfacesTest);

TEST_F(BikeTest, SmoothingGoesToTheColliderAlone) {
  Begin();
  // A single spike of 5 at one point: smoothing must flatten it for the ray below, while the drawn
  // terrain keeps it.
  Sculpt([](float x, float z) { return x == 100 && z == 100 ? 5.0f : 0.0f; });
  Object& ground = *world().Find("Ground");
  Terrain& drawn =
      ground.Add<Terrain>([&](Terrain& terrain) { terrain.data = ground.Get<TerrainCollider>()->data; });
  ground.Add<TerrainDe>([](TerrainDe& added) {
    added.smooth_Terrain = true;
    added.SmoothTexture = MakeAsset<Picture>(Image(2, 2, kWhite));
  });
  RunFrames(1);
  EXPECT_LT(world().Use<Physics>().Raycast({{100, 50, 100}, -kUp}).value().point.y, 0.5);
  EXPECT_NEAR(drawn.SampleHeight({100, 0, 100}), 5, 1e-3);
}

}  // namespace
}  // namespace zav
