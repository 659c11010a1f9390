/*
 * Plays generated tones in a test world and checks both the reported play position and the sound
 * that a recording picks up. The fixture sets up a listener and a horn; Listen records half a
 * second and returns a loudness for each ear. Most levels are compared as ratios to an earlier
 * recording, so the order of the steps within a test matters. Two further tests look at baked
 * loops and at the WAV format itself.
 */
#include "platform/audio/audio.h"

#include "platform/audio/sound_source.h"
#include "support/world_test.h"

namespace zav {
namespace {

// The tone has as many samples as its rate, so it lasts exactly one second at normal pitch.
Asset<Sound> Tone(float hertz) {
  Wave wave;
  for (int i = 0; i < wave.rate; ++i)
    wave.samples.push_back(8000 * std::sin(2 * kPi * hertz * i / wave.rate));
  return MakeAsset<Sound>(wave);
}

class AudioTest : public WorldTest {
 protected:
  void SetUp() override {
    Build(R"(<Object name="Ears" tag="MainCamera"/>)");
    source = Build(R"(<Object name="Horn"><SoundSource group="horns"/></Object>)").Get<SoundSource>();
    source->clip = Tone(4000);
  }
  // The loudness in the left and the right ear.
  Vec2 Listen() {
    world().Use<Audio>().StartRecording();
    RunFrames(30);
    const Wave wave = DecodeWav(world().Use<Audio>().StopRecording()).value();
    EXPECT_NEAR(wave.seconds(), 0.5f, 0.001f);
    Vec2 sum;
    // Samples of the two ears alternate, left first. Dividing by the count of both halves each
    // figure, which drops out of the ratios.
    for (size_t i = 0; i < wave.samples.size(); ++i) sum[i % 2] += std::abs(wave.samples[i]);
    return sum / static_cast<float>(wave.samples.size());
  }

  Ref<SoundSource> source;
};

TEST_F(AudioTest, PlayPositionFollowsTheClockWithNoDevice) {
  world().clock().scale = 0;
  source->pitch = 0.5f;
  source->Play();
  RunFrames(60);
  source->clip = Asset<Sound>(source->clip);
  // Setting the same clip again and asking to keep playing must not restart it: 90 frames are 1.5
  // seconds, and half pitch makes that 0.75.
  source->KeepPlaying();
  RunFrames(30);
  EXPECT_NEAR(source->position(), 0.75f, 0.001f);

  // A different clip starts over from 0 and goes on playing. At half pitch its one second lasts
  // two, so it is still heard at 1.9 and has ended at 2.1.
  source->clip = Tone(300);
  EXPECT_EQ(source->position(), 0);
  RunSeconds(1.9f);
  EXPECT_TRUE(source->playing());
  RunSeconds(0.2f);
  EXPECT_FALSE(source->playing());

  source->PlayOnce(source->clip);
  EXPECT_TRUE(source->playing());
  source->object().SetActive(false);
  // Play on a source whose object is inactive starts nothing.
  source->Play();
  EXPECT_FALSE(source->playing());
}

TEST_F(AudioTest, RecordingHearsLevelsFiltersAndPlaces) {
  EXPECT_LT(Listen().x, 1);
  source->loop = true;
  source->Play();
  const float plain = Listen().x;
  ASSERT_GT(plain, 500);

  source->low_pass = 5000;
  EXPECT_LT(Listen().x, plain * 0.6f);
  source->low_pass = 0;
  world().Use<Audio>().SetLevel("horns", -6);
  world().Use<Audio>().SetVolume(0.5f);
  // Minus 6 decibels is about 0.5, and the volume halves it again, which makes 0.25.
  EXPECT_NEAR(Listen().x / plain, 0.25f, 0.02f);

  source->spatial = 1;
  source->object().SetPosition({10, 0, 0});
  const Vec2 near = Listen();
  EXPECT_GT(near.y, 2 * near.x);
  source->object().SetPosition({40, 0, 0});
  // Four times the distance gives a quarter of the loudness. The group level and the volume still
  // apply to both recordings and cancel out.
  EXPECT_NEAR(Listen().y / near.y, 0.25f, 0.02f);
}

TEST_F(AudioTest, BakedLoopsMeetTheirOwnStart) {
  for (const char* path :
       {"Engines/two_stroke_0/idle", "Engines/four_stroke_2/high", "Engines/twin_1/exhaust",
        "Engines/electric_1/high", "Bike/wind", "Bike/tyre_skid_asphalt"}) {
    const auto samples = world().resources().Load<Sound>(std::string("Sounds/") + path)->wave().samples;
    std::vector<int> steps;
    for (size_t i = 1; i < samples.size(); ++i) steps.push_back(std::abs(samples[i] - samples[i - 1]));
    std::ranges::sort(steps);
    // The jump from the last sample to the first is heard on each pass of the loop. It must be no
    // larger than 99 in 100 of the steps inside the sound, or it would click.
    EXPECT_LE(std::abs(samples.front() - samples.back()), steps[steps.size() * 99 / 100]) << path;
  }
}

TEST(WaveTest, RefusesWhatIsNotAWholeHeader) {
  const std::string file = EncodeWav({22050, 2, {1, -2, 3, -4}});
  EXPECT_THAT(DecodeWav(file)->samples, testing::ElementsAre(1, -2, 3, -4));
  // One byte less breaks the last stereo pair, and both of its samples are dropped.
  EXPECT_THAT(DecodeWav(file.substr(0, file.size() - 1))->samples, testing::ElementsAre(1, -2));
  // The 44 bytes of header are enough to tell the length: four samples in two channels are 2
  // frames.
  EXPECT_FLOAT_EQ(WavSeconds(file.substr(0, 44)).value(), 2 / 22050.0f);
  for (const size_t size : {0, 11, 20, 30}) EXPECT_FALSE(DecodeWav(file.substr(0, size))) << size;
}

}  // namespace
}  // namespace zav
