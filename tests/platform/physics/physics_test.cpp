/*
 * Builds small scenes from XML, lets simulated time pass and compares what comes of it with values
 * worked out by hand: where bodies rest, what rays meet, which contacts are reported, how wheels
 * and joints behave. ContactDiary sits on an object and keeps the callbacks it receives as text,
 * in order, so that a test can compare whole sequences. The fixture supplies a floor, a terrain
 * and a two-wheeled body that several tests share. The steps are 0.01 s long, and many of the
 * expected numbers rest on that.
 */
#include "platform/physics/physics.h"

#include "platform/physics/joint.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/terrain_collider.h"
#include "platform/physics/wheel.h"
#include "platform/render/mesh.h"
#include "platform/scene/describe.h"
#include "platform/terrain/terrain_data.h"
#include "support/world_test.h"

namespace zav {

// Writes down the contacts that it hears of; a run of stays counts once.
class ContactDiary : public Component {
 public:
  std::vector<std::string> entries;

  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerStay(Collider& other) override { Note("stay", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }
  void OnCollisionEnter(const Collision& collision) override { Note("hit", collision.other); }
  void OnCollisionExit(const Collision& collision) override { Note("part", collision.other); }

 private:
  // Drops an entry only if it equals the one just before it. Stays with two colliders in turn
  // would therefore be written each time, while a long rest on one of them leaves a single line.
  void Note(const std::string& what, const Collider& other) {
    const std::string entry = what + " " + other.object().name();
    if (entries.empty() || entries.back() != entry) entries.push_back(entry);
  }
};
ZAV_COMPONENT(ContactDiary) {}

namespace {

using ::testing::ElementsAre;

class PhysicsTest : public WorldTest {
 protected:
  Physics& physics() { return world().Use<Physics>(); }
  void AddFloor() {
    // Two units high and centred at -1, so its top is at y 0 and the resting heights below can be
    // read as distances from the floor.
    Build(R"(<Object name="Floor" position="0 -1 0"><BoxCollider size="2000 2 2000"/></Object>)");
  }
  // 64 units square around the origin, with heights up to 32.
  TerrainData& AddTerrain(const std::function<float(int x, int y)>& height) {
    // 65 samples a side make 64 cells of one unit each.
    const auto data = MakeAsset<TerrainData>(65, Vec3(64, 32, 64));
    // Heights are stored as a fraction of the full 32, so a height of 5 goes in as 0.15625.
    for (int i = 0; i < 65 * 65; ++i) data->SetHeight(i % 65, i / 65, height(i % 65, i / 65) / 32);
    // Moving the corner to -32 puts sample (32, 32) at the world's origin; world x and z plus 32
    // give the terrain's own coordinates.
    Build(R"(<Object name="Land" position="-32 0 -32"/>)").Add<TerrainCollider>([&](auto& land) {
      land.data = data;
    });
    return *data;
  }
  // The hubs start at 0.3 + 0.76 = 1.06 above the ground, 1.45 ahead of and behind the middle.
  // Rotation about z is frozen, or a body on two wheels in line would tip over sideways.
  Object& AddTwoWheeler() {
    return Build(R"(
      <Object name="Bike" position="0 0.3 0">
        <RigidBody mass="200" center_of_mass="0 0.8 0" inertia="220 220 60" angular_drag="3" frozen_rotation="z"/>
        <BoxCollider center="0 1 0"/>
        <Object name="Rear" position="0 0.76 -1.45"><Wheel radius="0.71"/></Object>
        <Object name="Front" position="0 0.76 1.45"><Wheel radius="0.71"/></Object>
      </Object>)");
  }
};

TEST_F(PhysicsTest, RaysHitEveryKindOfShapeWhereItIsNow) {
  // Flat and half a unit up, level with the top of a default box or sphere. At scale 2 each
  // shape's top is thus at y 1, and a ray from y 10 travels 9 whatever the shape.
  MeshData triangle{.vertices = {{{-1, 0.5f, -1}}, {{0, 0.5f, 1}}, {{1, 0.5f, -1}}}, .parts = {{0, 1, 2}}};
  for (const char* shape :
       {"<BoxCollider/>", "<SphereCollider/>", R"(<CapsuleCollider from="0 0 -1" to="0 0 1"/>)",
        "<RigidBody/><BoxCollider/>", ""}) {
    SCOPED_TRACE(shape);
    Object& thing = Build(std::string(R"(<Object scale="2">)") + shape + "</Object>");
    if (!*shape) thing.Add<MeshCollider>([&](auto& mesh) { mesh.mesh = MakeAsset<Mesh>(triangle); });
    EXPECT_NEAR(physics().Raycast({{0, 10, 0}, -kUp}).value().distance, 9, 0.02);

    // No frame runs between the move and the rays, so a query has to see the new pose by itself.
    // The top is now at 3 + 1 = 4.
    thing.SetPosition({50, 3, 0});
    EXPECT_FALSE(physics().Raycast({{0, 10, 0}, -kUp}));
    const RayHit hit = physics().Raycast({{50, 10, 0}, -kUp}).value();
    EXPECT_NEAR(hit.point.y, 4, 0.02);
    EXPECT_GT(hit.normal.y, 0.99);
    EXPECT_EQ(&hit.collider->object(), &thing);
    // This also clears the spot at x 50 for the next shape in the list.
    thing.SetActive(false);
    EXPECT_FALSE(physics().Raycast({{50, 10, 0}, -kUp}));
  }
}

TEST_F(PhysicsTest, RaysAreFilteredAndSorted) {
  AddFloor();
  Build(R"(<Object name="Zone" position="0 6 0"><BoxCollider trigger="true"/></Object>)");
  Build(R"(<Object name="Ghost" position="0 4 0" layer="2"><BoxCollider/></Object>)");
  Object& crate = Build(R"(<Object name="Crate" position="0 2 0"><RigidBody/><BoxCollider/></Object>)");
  const auto names = [&](const RayFilter& filter) {
    std::string text;
    // Joined in the order the hits are returned, so the text checks the sorting, nearest first, as
    // well as the filter.
    for (const RayHit& hit : physics().RaycastAll({{0, 10, 0}, -kUp}, filter))
      text += hit.collider->object().name();
    return text;
  };
  EXPECT_EQ(names({}), "CrateFloor");
  // The crate's top is at 2.5, 7.5 from the start of the ray; the floor is 10 away and falls
  // outside.
  EXPECT_EQ(names({.max_distance = 9}), "Crate");
  EXPECT_EQ(names({.ignore = crate.Get<RigidBody>().get()}), "Floor");
  // An empty layer set lets in the ghost on layer 2, which the default filter leaves out.
  EXPECT_EQ(names({.layers = {}, .triggers = true}), "ZoneGhostCrateFloor");
}

TEST_F(PhysicsTest, SlantedRaysFindRoughTerrainAndItsEdits) {
  // A fixed seed, so a failure comes back with the same land and the same rays.
  Random dice(3);
  TerrainData& data = AddTerrain([&](int, int) { return dice.Range(2, 4); });
  for (int i = 0; i < 300; ++i) {
    const Ray ray{{dice.Range(-5, 5), 8, dice.Range(-5, 5)}, Normalized(dice.InSphere() * 2.0f - kUp * 3.0f)};
    // Throws on a miss, so a ray that slips through the land fails the test here.
    const Vec3 point = physics().Raycast(ray).value().point;
    ASSERT_NEAR(point.y, data.HeightAt(point.x + 32, point.z + 32), 2e-3);
  }
  // Half of the full height of 32 is 16. No frame runs before the ray, so the edit has to count at
  // once.
  data.SetHeight(32, 32, 0.5f);
  EXPECT_NEAR(physics().Raycast({{0, 100, 0}, -kUp}).value().point.y, 16, 1e-3);
  // The land ends at x 32.
  EXPECT_FALSE(physics().Raycast({{40, 100, 0}, -kUp}));
}

TEST_F(PhysicsTest, TriggersReportSolidsAndTerrainButNotTriggersOrTheirOwnFamily) {
  AddTerrain([](int, int) { return 0.0f; });
  Object& zone =
      Build(R"(<Object name="Zone" position="0 5 0"><BoxCollider trigger="true"/><ContactDiary/></Object>)");
  // The ball falls through the zone and comes to rest on the land. Its feeler, a trigger of radius
  // 1, overlaps the zone on the way and the ball, limb and arm throughout, yet may report none of
  // them. The limb meets nothing; the arm does and is carried along by its parent, so the zone
  // should hear of the arm alone of the two.
  Object& ball = Build(R"(
    <Object name="Ball" position="0 10 0">
      <RigidBody/><SphereCollider/>
      <Object name="Feeler"><SphereCollider radius="1" trigger="true"/><ContactDiary/></Object>
      <Object name="Limb"><RigidBody kinematic="true"/><SphereCollider radius="0.2" meets="none"/></Object>
      <Object name="Arm"><RigidBody kinematic="true"/><SphereCollider radius="0.1"/></Object>
    </Object>)");
  RunSeconds(4);
  EXPECT_NEAR(ball.position().y, 0.5, 0.03);
  EXPECT_TRUE(ball.Get<RigidBody>()->asleep());
  // The ball is asleep by now, and the move must still end the feeler's contact. The new place is
  // above the land too, but 30 up.
  ball.SetPosition({0, 30, 20});
  RunSeconds(0.1f);

  EXPECT_THAT(ball.FindChild("Feeler")->Get<ContactDiary>()->entries,
              ElementsAre("enter Land", "stay Land", "exit Land"));
  EXPECT_THAT(zone.Get<ContactDiary>()->entries,
              ::testing::IsSupersetOf({"enter Ball", "exit Ball", "enter Arm"}));
  EXPECT_THAT(zone.Get<ContactDiary>()->entries, ::testing::Not(::testing::Contains("enter Limb")));
}

TEST_F(PhysicsTest, BodiesStackSleepAndFallWhenTheirSupportGoes) {
  AddFloor();
  Object& shelf = Build(R"(<Object name="Shelf" position="0 2 0"><BoxCollider size="4 1 4"/></Object>)");
  Object& crate = Build(R"(<Object position="0 4 0"><RigidBody/><BoxCollider/><ContactDiary/></Object>)");
  RunSeconds(4);
  // The shelf's top is at 2.5 and the crate's half height is 0.5. Once the shelf is gone the
  // crate, though asleep, has to wake and fall to 0.5 above the floor.
  EXPECT_NEAR(crate.position().y, 3, 0.03);
  EXPECT_TRUE(crate.Get<RigidBody>()->asleep());
  shelf.SetActive(false);
  RunSeconds(2);
  EXPECT_NEAR(crate.position().y, 0.5, 0.03);
  EXPECT_THAT(crate.Get<ContactDiary>()->entries,
              ::testing::IsSupersetOf({"hit Shelf", "part Shelf", "hit Floor"}));
}

// A body keeps the scenery around it from step to step; whatever comes into that space must still be met.
TEST_F(PhysicsTest, SceneryMovedOrMadeInFrontOfABodyStopsIt) {
  for (const bool made : {false, true}) {
    // Ten units apart, so the first round's shelf, four wide, is not in the second ball's way.
    const float x = made ? 10 : 0;
    Object& ball = Build(R"(<Object><RigidBody gravity="false"/><SphereCollider/></Object>)");
    ball.SetPosition({x, 9, 0});
    ball.Get<RigidBody>()->SetVelocity({0, -1, 0});
    Object* shelf =
        made ? nullptr : &Build(R"(<Object position="60 0 0"><BoxCollider size="4 1 4"/></Object>)");
    RunSeconds(0.5f);
    // The shelf's top is half a unit above its middle and the ball's underside half a unit below
    // its own, which leaves a gap of 1.2 - 0.5 - 0.5 = 0.2. With the ball near 8.5, the shelf goes
    // to 7.3 and should stop it at 8.3; unhindered it would sink two units in the time that
    // follows.
    const float middle = ball.position().y - 1.2f;
    if (made) shelf = &Build(R"(<Object><BoxCollider size="4 1 4"/></Object>)");
    shelf->SetPosition({x, middle, 0});
    RunSeconds(2);
    EXPECT_NEAR(ball.position().y, middle + 1, 0.05) << (made ? "made" : "moved");
  }
}

TEST_F(PhysicsTest, ATurnedAndScaledMeshCarriesBodiesAndTripsTriggers) {
  // An upright triangle in the plane x = 0, which the quarter turn about z lays flat at y 5. The
  // scale of 3 matters: under the ball, at z 12, the deck reaches 4.5 * 3 = 13.5 to the side,
  // whereas unscaled it would end at 4.5 and the ball would fall past.
  const MeshData wall{.vertices = {{{0, -9, -9}}, {{0, 9, 0}}, {{0, -9, 9}}}, .parts = {{0, 1, 2}}};
  Build(R"(<Object name="Deck" position="100 5 0" rotation="0 0 90" scale="1 3 3"/>)")
      .Add<MeshCollider>([&](auto& mesh) { mesh.mesh = MakeAsset<Mesh>(wall); });
  Object& ball = Build(R"(
    <Object position="100 8 12">
      <RigidBody/><SphereCollider/>
      <Object><BoxCollider size="2" trigger="true"/><ContactDiary/></Object>
    </Object>)");
  RunSeconds(2);
  EXPECT_NEAR(ball.position().y, 5.5, 0.05);
  // The trigger box reaches 1 below the ball's centre, to 4.5, so it still cuts the deck when the
  // ball rests at 5.5. Hence there is no exit.
  EXPECT_THAT(ball.Child(0).Get<ContactDiary>()->entries, ElementsAre("enter Deck", "stay Deck"));
}

TEST_F(PhysicsTest, AChildColliderCarriesItsBodyWhereverItMovesAndWhateverItsSize) {
  AddFloor();
  Object& stilt = Build(R"(
    <Object position="0 2 0">
      <RigidBody frozen_rotation="x y z"/>
      <Object name="Foot" position="0 -1 0"><BoxCollider/></Object>
    </Object>)");
  RunSeconds(3);
  // The foot hangs 1 below the body and is half a unit deep from its middle: 1 + 0.5. Lowering it
  // to 2 gives 2.5, and a box of size 3 then gives 2 + 1.5 = 3.5. Both changes start with the foot
  // sunk in the floor, so the body has to be pushed up.
  EXPECT_NEAR(stilt.position().y, 1.5, 0.03);
  Object& foot = *stilt.FindChild("Foot");
  foot.SetLocalPosition({0, -2, 0});
  RunSeconds(3);
  EXPECT_NEAR(stilt.position().y, 2.5, 0.03);
  BoxCollider& box = *foot.Get<BoxCollider>();
  box.size = Vec3(3);
  // Called after the field is set, so that the collider takes up the new size.
  box.Reshape();
  RunSeconds(3);
  EXPECT_NEAR(stilt.position().y, 3.5, 0.03);
  EXPECT_TRUE(stilt.Get<RigidBody>()->asleep()) << "and it may sleep again";
}

TEST_F(PhysicsTest, AColliderHungElsewhereBelongsToItsNewBody) {
  Object& first = Build(R"(<Object position="0 5 0"><RigidBody kinematic="true"/></Object>)");
  Object& second = Build(R"(<Object position="20 5 0"><RigidBody kinematic="true"/></Object>)");
  Object& plank = Build(R"(<Object name="Plank"><BoxCollider/></Object>)");
  const auto body_hit_from_above = [&](float x) -> const RigidBody* {
    const std::optional<RayHit> hit = physics().Raycast({{x, 10, 0}, -kUp});
    return hit ? hit->collider->body().get() : nullptr;
  };
  // The second round hangs the plank on bodies that have already had it and lost it.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // Keeping the local pose puts the plank at the parent's own position, so the ray's x tells
    // which parent it is on.
    plank.SetParent(first, Keep::kLocalPose);
    RunSeconds(0.1f);
    EXPECT_EQ(body_hit_from_above(0), first.Get<RigidBody>().get());
    plank.SetParent(second, Keep::kLocalPose);
    RunSeconds(0.1f);
    EXPECT_EQ(body_hit_from_above(20), second.Get<RigidBody>().get());
    EXPECT_FALSE(physics().Raycast({{0, 10, 0}, -kUp}));
    plank.SetParent(nullptr, Keep::kLocalPose);
    RunSeconds(0.1f);
    EXPECT_EQ(plank.Get<BoxCollider>()->body(), nullptr);
    // Loose again, the plank lies at the world's origin: still solid to a ray, but with no body.
    EXPECT_TRUE(physics().Raycast({{0, 10, 0}, -kUp}));
  }
  // A body that comes to be above a loose collider takes it on.
  plank.Add<RigidBody>();
  RunSeconds(0.1f);
  EXPECT_EQ(plank.Get<BoxCollider>()->body(), plank.Get<RigidBody>());
}

// A wheel's spheres change size in every step.
TEST_F(PhysicsTest, ASphereThatChangesSizeIsMetAndSeenAtItsNewSize) {
  AddFloor();
  Object& ball =
      Build(R"(<Object position="0 1 0"><RigidBody frozen_rotation="x y z"/><SphereCollider/></Object>)");
  SphereCollider& sphere = *ball.Get<SphereCollider>();
  // Goes up and down in turn: a larger sphere starts inside the floor and must be pushed out, a
  // smaller one must drop onto it.
  for (const float radius : {0.5f, 1.5f, 0.25f, 1.0f}) {
    sphere.SetRadius(radius);
    RunSeconds(2);
    EXPECT_NEAR(ball.position().y, radius, 0.03) << radius;
    // Sideways at the height of the centre, so the hit comes exactly one radius short of the 3
    // units.
    const auto hit = physics().Raycast({{3, ball.position().y, 0}, -kRight});
    ASSERT_TRUE(hit) << radius;
    EXPECT_NEAR(hit->distance, 3 - radius, 1e-3) << radius;
  }
}

TEST_F(PhysicsTest, NothingFallsThroughTerrain) {
  AddTerrain([](int, int) { return 5.0f; });
  Object& pebble = Build(R"(<Object position="0 30 0"><RigidBody/><SphereCollider radius="0.1"/></Object>)");
  // Three units in a step of 0.01 s, thirty times the pebble's radius, so testing only where each
  // step ends could miss the surface at 5.
  pebble.Get<RigidBody>()->SetVelocity({0, -300, 0});
  RunSeconds(1);
  EXPECT_NEAR(pebble.position().y, 5.1, 0.03);
}

TEST_F(PhysicsTest, ForcesActForOneStepAndDrawingIsBlended) {
  Object& puck = Build(R"(<Object><RigidBody mass="2" gravity="false"/></Object>)");
  RigidBody& body = *puck.Get<RigidBody>();
  body.AddForce({100, 0, 0});
  body.AddForce({100, 0, 0});
  RunSeconds(0.5f);
  // The two forces add up to 200, which on a mass of 2 is an acceleration of 100, and one step of
  // 0.01 s makes that 1. Forces that lasted the whole half second would give 50.
  EXPECT_NEAR(body.velocity().x, 1, 1e-4);
  for (int frame = 0; frame < 10; ++frame) {
    const float before = puck.position().x;
    RunFrames(1, 1.0f / 240);
    // Frames here are shorter than a step. Without blending the puck would stand still in some
    // frames and jump 0.01 in others.
    EXPECT_NEAR(puck.position().x - before, 1.0 / 240, 1e-4);
  }
}

TEST_F(PhysicsTest, DragDividesSpinIsCappedAndTurningKeepsTheMotion) {
  Object& puck = Build(R"(<Object><RigidBody gravity="false" drag="0.5" angular_drag="0"/></Object>)");
  RigidBody& body = *puck.Get<RigidBody>();
  body.SetVelocity({10, 0, 0});
  body.AddTorque({0, 1000, 0}, Push::kImpulse);
  RunFrames(50, 0.02f);  // 100 steps.
  // Each step divides the speed by 1.005, which leaves about 6.07 of the 10 after a hundred steps.
  EXPECT_NEAR(body.velocity().x, 10 / std::pow(1 + 0.5 * 0.01, 100), 1e-3);
  // The push is far more than it takes to reach the limit of 7.
  EXPECT_NEAR(Length(body.angular_velocity()), 7, 1e-3);

  const Vec3 velocity = body.velocity(), spin = body.angular_velocity();
  body.MoveRotation(Quat::Euler(30, 60, 0));
  RunFrames(1, 0.02f);
  // One frame of 0.02 s is two steps, hence the square. Drag is the only change allowed: turning
  // the body must neither swing its velocity round nor add spin.
  EXPECT_LT(Distance(body.velocity(), velocity / (1.005f * 1.005f)), 1e-4);
  EXPECT_LT(Distance(body.angular_velocity(), spin), 1e-4);
}

TEST_F(PhysicsTest, TheFreezeIsAboutTheBodysOwnAxis) {
  Object& top =
      Build(R"(<Object rotation="0 90 0"><RigidBody gravity="false" frozen_rotation="z"/></Object>)");
  RigidBody& body = *top.Get<RigidBody>();
  body.AddTorque({1, 0, 1}, Push::kImpulse);  // Its own z lies along the world's x.
  RunFrames(1);
  // The part about the world's x is swallowed by the freeze, and the part about the world's z goes
  // through.
  EXPECT_LT(Distance(body.angular_velocity(), {0, 0, 1}), 0.01);

  body.Stop();
  // The freeze holds back spin from torque, not a pose that is set outright, so the 40 degrees
  // must be taken and then kept.
  body.MoveRotation(Quat::Euler(0, 90, 40));
  RunFrames(3);
  EXPECT_NEAR(top.euler().z, 40, 0.01);
}

TEST_F(PhysicsTest, WheelsCarryDriveSteerAndBrake) {
  AddFloor();
  Object& bike = AddTwoWheeler();
  RigidBody& body = *bike.Get<RigidBody>();
  Wheel& rear = *bike.FindChild("Rear")->Get<Wheel>();
  Wheel& front = *bike.FindChild("Front")->Get<Wheel>();
  RunSeconds(3);
  // Each wheel bears half the weight, 200 * 9.81 / 2 = 981, which over 7000 takes 0.14 off and
  // leaves about 1.07.
  EXPECT_NEAR(rear.ground().distance, 1.21 - 200 * 9.81 / 2 / 7000, 0.02);
  EXPECT_NEAR(rear.hub_position().y, 0.71, 0.01);

  rear.motor_torque = 300;
  RunSeconds(4);
  EXPECT_GT(body.velocity().z, 6);
  // Rpm times pi / 30 is radians a second, and times the radius it is road speed. The front wheel
  // has no motor, so it matches the body only if it rolls without slipping.
  EXPECT_NEAR(front.rpm() * kPi / 30 * 0.71, body.speed(), 0.1);
  front.steer_angle = 10;
  RunSeconds(1);
  EXPECT_GT(body.velocity().x, 2);

  rear.motor_torque = 0;
  front.brake_torque = rear.brake_torque = 1500;
  RunSeconds(4);
  EXPECT_LT(body.speed(), 0.01);

  rear.brake_torque = 0;
  rear.motor_torque = 300;
  // A second's fall is about 5 units, so the bike is still far above the floor at the end. With
  // nothing to grip, the motor spins the rear wheel up freely.
  bike.SetPosition({0, 100, 0});
  RunSeconds(1);
  EXPECT_FALSE(rear.grounded());
  EXPECT_GT(rear.rpm(), 500);
}

TEST_F(PhysicsTest, BrakedWheelsHoldOnASlope) {
  // Rises a tenth of a unit per unit along both axes, so the middle is at 0.1 * 64 = 6.4 and the
  // bike is set down just above it.
  AddTerrain([](int x, int y) { return 0.1f * static_cast<float>(x + y); });
  Object& bike = AddTwoWheeler();
  bike.SetPosition({0, 6.8f, 0});
  for (const Ref<Wheel>& wheel : bike.GetAllInChildren<Wheel>()) wheel->brake_torque = 1000;
  RunSeconds(4);
  // Taken after four seconds of settling, so that only creep counts in the ten that follow.
  const Vec3 parked = bike.position();
  RunSeconds(10);
  EXPECT_LT(Distance(bike.position(), parked), 0.05);
}

TEST(FrictionCurveTest, NonsenseGivesNoNegativeGrip) {
  for (const FrictionCurve curve :
       {FrictionCurve{0, 0, 0, 0, 0}, {-1, 2, -3, 1, 1}, {0.3f, -1, 0.2f, -1, -1}}) {
    // The comparison also fails for a NaN, which a curve of zeros could give through a division.
    for (const float slip : {0.0f, 0.005f, 0.3f, 9.0f}) EXPECT_GE(curve.Grip(slip), 0);
  }
}

TEST_F(PhysicsTest, AJointHoldsItsLimbWithinItsLimits) {
  Object& post = Build(R"(
    <Object name="Post">
      <RigidBody kinematic="true"/>
      <Object name="Limb" position="0 5 0">
        <RigidBody center_of_mass="0 0 1" angular_drag="2"/>
        <Joint connected="Post" low="-5 0 0" high="30 0 0"/>
      </Object>
    </Object>)");
  RunSeconds(3);
  const Object& limb = post.Child(0);
  EXPECT_LT(Distance(limb.position(), {0, 5, 0}), 0.02);
  EXPECT_NEAR(limb.euler().x, 30, 1);
}

}  // namespace
}  // namespace zav
