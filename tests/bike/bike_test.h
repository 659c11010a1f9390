#pragma once

#include <functional>

#include "bike/camera/camera_ride.h"
#include "bike/ride/ride.h"
#include "bike/rider/rider.h"
#include "bike/tyres/tire_whear.h"
#include "platform/input/input.h"
#include "platform/physics/rigid_body.h"
#include "support/world_test.h"

namespace zav {

// The player's bike on level ground, facing +z from the origin, with its camera. It is ridden with the keys.
class BikeTest : public WorldTest {
 protected:
  // `extra` is more objects for the scene.
  void Begin(const std::string& extra = "", int model = 0, std::string_view ground_tag = "Dirt_surface");
  // After the bike was destroyed.
  void SpawnAgain();
  // Reshapes the ground, which is 2048 units square around the origin with samples 4 apart.
  void Sculpt(const std::function<float(float x, float z)>& height);
  // 20 degrees steep and 4 high, starting at this z.
  void AddRamp(float z);

  void Hold(Key key, bool down = true) { Post(KeyEvent{key, down}); }
  void Release(Key key) { Hold(key, false); }
  void Tap(Key key);
  void Post(InputEvent event) { world().Use<Input>().Post(std::move(event)); }
  void Wait(float seconds) { RunSeconds(seconds, frame_length); }
  // Gives the seconds that it took, or `limit`.
  float WaitUntil(const std::function<bool()>& done, float limit);
  // Works the throttle to hold a speed, calling `each_frame` as it goes, until that gives true.
  float Cruise(
      float kmh, float limit, const std::function<bool()>& each_frame = [] { return false; });

  Object& bike() { return ride->object(); }
  Rider& rider() { return *ride->Rider_Script; }
  TireWhear_test& tyres() { return *ride->TirePhysics_Script; }
  CameraRide& camera() { return *ride->CameraRide_Script; }

  float step_length = 0.01f;
  float frame_length = 1.0f / 60;
  Ref<Ride> ride;
};

// Runs at both step lengths and at each frame rate that the settings offer, once instantiated with
// AT_EVERY_RATE.
class EveryRateTest : public BikeTest, public ::testing::WithParamInterface<std::tuple<int, int>> {
 protected:
  EveryRateTest() {
    step_length = std::get<0>(GetParam()) / 1000.0f;
    frame_length = 1.0f / std::get<1>(GetParam());
  }
};

#define AT_EVERY_RATE(Suite)                                                                  \
  INSTANTIATE_TEST_SUITE_P(                                                                   \
      , Suite, ::testing::Combine(::testing::Values(10, 20), ::testing::Values(30, 60, 240)), \
      [](const auto& info) {                                                                  \
        return fmt::format("{}ms_{}fps", std::get<0>(info.param), std::get<1>(info.param));   \
      })

}  // namespace zav
