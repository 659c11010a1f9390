/*
 * Puts the bike templates through random and full-throttle rides and checks that they stay above
 * ground with finite figures. RideAtRandom does the work: it begins a ride on hills, adds a rival,
 * and presses keys by dice until the time is up or a check fails. One suite runs it for each
 * model, and the last test runs it twice to compare the results.
 */
#include "bike/bike_test.h"
#include "platform/physics/physics.h"
#include "platform/scene/template.h"

namespace zav {
namespace {

class TemplatesTest : public BikeTest {
 protected:
  // Gives where the bike ends up.
  Vec3 RideAtRandom(int model, float seconds) {
    Begin("", model);
    Sculpt([](float x, float z) { return 7 * Noise(x / 60, z / 60) + 1.2f * Noise(x / 11, z / 11); });
    const Asset<Template> rival =
        world().resources().Load<Template>("BikePrefabs/Rival_" + std::to_string(model));
    const Ref<Ride> other = world().Instantiate(*rival, {.position = Vec3(0, 2, 8)}).Get<Ride>();
    // Seeded by the model alone, so a failing ride can be repeated exactly. An added or removed
    // draw changes all the input that follows.
    Random dice(model + 1);
    const std::array keys{Key::kA, Key::kD, Key::kUp, Key::kDown, Key::kS,         Key::kSpace,
                          Key::kG, Key::kV, Key::kC,  Key::kL,    Key::kLeftShift, Key::kLeftCtrl};
    float farthest = 0;
    WaitUntil(
        [&] {
          // The throttle is reconsidered in about 3 frames of 100 and is then held in 85 cases of
          // 100, so the bike mostly keeps going.
          if (dice.Value() < 0.03f) Hold(Key::kW, dice.Value() < 0.85f);
          if (dice.Value() < 0.25f) Hold(keys[dice.Int(0, keys.size())], dice.Value() < 0.2f);
          other->acceleration = 1;
          other->AI_Steering = 0.2f;
          for (const Ref<Ride>& each : {ride, other}) {
            const Vec3 middle = each->object().PointToWorld({0, 1, 0});
            const auto ground =
                world().Use<Physics>().Raycast({middle, -kUp}, {.ignore = each->Body_Bike.get()});
            // The ray starts 1 above the bike's origin and skips its own body, so finding nothing
            // means that it has fallen through. The sum is finite only if both figures are.
            EXPECT_TRUE(ground && std::isfinite(each->Engine_Rpm + each->kmh)) << each->object().tag();
          }
          farthest = std::max(farthest, Length(bike().position()));
          // Stops at the first failure, which would otherwise be reported again in each frame.
          return HasFailure();
        },
        seconds);
    EXPECT_GT(farthest, 20);
    return bike().position();
  }
};

class EveryTemplateTest : public TemplatesTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryTemplateTest, SurvivesAMinuteOfRandomInput) {
  // Odd models take the longer physics step and even ones the shorter, which covers both without
  // riding each model twice.
  step_length = GetParam() % 2 ? 0.02f : 0.01f;
  RideAtRandom(GetParam(), 60);
}

TEST_P(EveryTemplateTest, ReachesARealTopSpeed) {
  Begin("", GetParam());
  Hold(Key::kW);
  Wait(18);
  RecordProperty("top_speed", RoundToInt(ride->kmh));
  EXPECT_THAT(ride->kmh, ::testing::AllOf(::testing::Gt(95), ::testing::Lt(140)));
  EXPECT_FALSE(rider().FallOf);
}

// The end is not included, so the models are 0 to 18.
INSTANTIATE_TEST_SUITE_P(, EveryTemplateTest, ::testing::Range(0, 19));

TEST_F(TemplatesTest, TheSameInputGivesTheSameRun) {
  const Vec3 first = RideAtRandom(0, 30);
  Restart();
  // Compared without a tolerance: the smallest difference between the runs is a failure.
  EXPECT_EQ(RideAtRandom(0, 30), first);
}

}  // namespace
}  // namespace zav
