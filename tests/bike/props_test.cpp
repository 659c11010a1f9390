#include "bike/bike_test.h"

namespace zav {
namespace {

// What the maps are furnished with stops a bike as a wall does, whatever its size. The proving ground has one
// of each, fronts to the south, on level ground at the height 10.
class PropsTest : public EveryRateTest {};

TEST_P(PropsTest, ABikeRiddenAtAPropStopsAtIt) {
  struct Prop {
    const char* name;
    Vec2 middle;  // Where it stands on the proving ground.
    Vec2 half;    // Of its footprint.
  };
  const Prop props[] = {
      {"stand", {-130, -236}, {20, 6.5f}},  {"tent", {-80, -230}, {4.4f, 4.4f}},
      {"van", {-50, -230}, {6, 2.2f}},      {"tower", {-20, -230}, {3.2f, 3.2f}},
      {"bale", {5, -230}, {1.7f, 0.9f}},    {"tyres", {25, -230}, {1.7f, 1.3f}},
      {"banner", {45, -230}, {5.3f, 0.2f}}, {"onlooker", {65, -230}, {0.6f, 0.4f}},
      {"cabin", {100, -238}, {10, 8}},
  };
  constexpr float kAhead = 50;  // Of the bike's start, to the prop's middle.
  Begin();
  for (const Prop& prop : props) {
    Object& scenery =
        Build(R"(<Object name="Props"><MeshCollider mesh="Maps/TestGround/Obstacles"/></Object>)");
    scenery.SetPosition({-prop.middle.x, -10, kAhead - prop.middle.y});
    bool inside = false;
    Cruise(62, 6, [&] {
      const Vec3 at = bike().position();
      inside = inside || (std::abs(at.x) < prop.half.x && std::abs(at.z - kAhead) < prop.half.y);
      return false;
    });
    EXPECT_FALSE(inside) << "rode into the " << prop.name;
    EXPECT_LT(bike().position().z, kAhead) << "rode through the " << prop.name;
    Post(PadAxisEvent{0, PadAxis::kRightTrigger, 0});
    scenery.Destroy();
    bike().Destroy();
    Wait(0.1f);
    SpawnAgain();
  }
}

AT_EVERY_RATE(PropsTest);

}  // namespace
}  // namespace zav
