/*
 * Rides the same bike at full throttle for 8 seconds without and with one engine upgrade, and
 * compares the distances.
 */
#include "bike/bike_test.h"
#include "garage/tuning/save_manager.h"
#include "platform/storage/preferences.h"

namespace zav {
namespace {

using UpgradesTest = BikeTest;

TEST_F(UpgradesTest, OneEngineUpgradeMakesTheBikeQuicker) {
  SaveManager::slot_s = 0;
  std::array<float, 2> distances{};
  for (const int level : {0, 1}) {
    Restart();
    Begin("", 1);
    // Stored before TunePerformance is built, so that it starts with this level.
    world().Use<Preferences>().SetInt("engine_int_0", level);
    Build(R"(<Object name="Slot"><TunePerformance/></Object>)");
    Hold(Key::kW);
    Wait(8);
    distances[level] = bike().position().z;
  }
  RecordProperty("distances", Print(Vec2(distances[0], distances[1])));
  EXPECT_GT(distances[1], distances[0] * 1.01f);
}

}  // namespace
}  // namespace zav
