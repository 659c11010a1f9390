/*
 * Sets up and drives the riding tests: a field with one bike, ground that can be reshaped, and
 * helpers that feed input while frames run.
 */
#include "bike/bike_test.h"

#include "bike/local_bike.h"
#include "platform/physics/terrain_collider.h"
#include "platform/terrain/terrain_data.h"
#include "proving_ground/test_ride.h"

namespace zav {
namespace {

// 513 samples make 512 gaps of 4 units across the 2048 of the field.
constexpr int kSamples = 513;
constexpr Vec3 kSize{2048, 100, 2048};
constexpr float kDepth = 20;  // Of the terrain's base below the level ground.

}  // namespace

void BikeTest::Begin(const std::string& extra, int model, std::string_view ground_tag) {
  AddFile("Scenes/Field.xml", fmt::format(R"(
    <Scene>
      <Object name="Ground" tag="{}" position="-1024 {} -1024"><TerrainCollider/></Object>
      <Use template="Bikes/RideCamera"/>
      <Object name="Start" position="0 0.35 0"><TestRide bike="{}"/></Object>
      {}
    </Scene>)",
                                          ground_tag, -kDepth, model, extra));
  // Set before the scene loads, so the bike is simulated at this step length from its first
  // moment.
  world().clock().step = step_length;
  LoadScene("Field");
  // The scene's collider comes without data; an empty function gives it level ground.
  Sculpt({});
  Post(PadPlugEvent{0, true});
  Wait(0.5f);
  ride = FindLocalRide(world());
}

void BikeTest::SpawnAgain() {
  world().Find("Start")->Get<TestRide>()->Spawn(0);
  Wait(0.5f);
  // The old reference belonged to the destroyed bike.
  ride = FindLocalRide(world());
}

void BikeTest::Sculpt(const std::function<float(float x, float z)>& height) {
  // Heights are stored as fractions of 100. Level ground is 0.2, which is 20 above a base lying at
  // -20 and so at 0; a hill of 5 is stored as 0.25.
  SampleBlock block(kSamples, kSamples, 1, kDepth / kSize.y);
  for (int i = 0; height && i < kSamples * kSamples; ++i) {
    const Vec2 place = Vec2(i % kSamples, i / kSamples) * 4.0f - 1024.0f;
    block.values[i] += height(place.x, place.y) / kSize.y;
  }
  const auto data = MakeAsset<TerrainData>(kSamples, kSize);
  data->SetHeights(0, 0, block);
  world().Find("Ground")->Get<TerrainCollider>()->data = data;
}

void BikeTest::AddRamp(float z) {
  // The box's top face passes through the object's origin, so the slope begins exactly at z; 11.7
  // long at 20 degrees rises 4.
  Build(fmt::format(R"(
    <Object name="Ramp" tag="Dirt_surface" position="0 0 {}" rotation="-20 0 0">
      <BoxCollider center="0 -1 5.85" size="30 2 11.7"/>
    </Object>)",
                    z));
}

// The key is down for one whole frame and up for another, so two taps in a row stay distinct.
void BikeTest::Tap(Key key) {
  Hold(key);
  RunFrames(1, frame_length);
  Release(key);
  RunFrames(1, frame_length);
}

// The condition is tested before each frame, so one that already holds gives 0.
float BikeTest::WaitUntil(const std::function<bool()>& done, float limit) {
  for (int frame = 0; frame * frame_length < limit; ++frame) {
    if (done()) return frame * frame_length;
    RunFrames(1, frame_length);
  }
  return limit;
}

float BikeTest::Cruise(float kmh, float limit, const std::function<bool()>& each_frame) {
  return WaitUntil(
      [&] {
        // The throttle is either full or shut, and it stays as last posted when this returns.
        Post(PadAxisEvent{0, PadAxis::kRightTrigger, ride->kmh < kmh ? 1.0f : 0.0f});
        return each_frame();
      },
      limit);
}

}  // namespace zav
