/*
 * Builds a bike from its template and checks its parts component: which engine sounds a mod folder
 * replaces, and where exported parts end up. Preferences and mod files must be in place before
 * Spawn, because the bike picks them up as it starts.
 */
#include "garage/parts/bike_parts.h"

#include "bike/ride/ride.h"
#include "garage/parts/exhaust_sound_rep.h"
#include "platform/storage/preferences.h"
#include "support/world_test.h"

namespace zav {
namespace {

class BikePartsTest : public WorldTest {
 protected:
  void Spawn(const char* bike) {
    Object& root = world().Instantiate(*world().resources().Load<Template>(bike));
    ride = root.Get<Ride>();
    parts = root.GetInChildren<Bike_Parts>();
    RunFrames(4);
  }
  Asset<Sound> Stock(const std::string& clip) {
    return world().resources().Load<Sound>("Sounds/Engines/" + clip);
  }

  Ref<Ride> ride;
  Ref<Bike_Parts> parts;
};

TEST_F(BikePartsTest, ASoundModReplacesOnlyTheClipsThatItHas) {
  const std::string folder = data_folder() + "/mod";
  // 4000 samples at 8000 a second last 0.5 s, the length that marks this clip as the mod's below.
  WriteWholeFile(folder + "/MY_IDLE.WAV", EncodeWav({8000, 1, std::vector<int16_t>(4000)}));
  // Has a fitting name but can't be decoded, so the stock clip of exhaust 2 must stay.
  WriteWholeFile(folder + "/high.wav", "not a sound");
  world().Use<Preferences>().SetText("_modpath", folder);
  world().Use<Preferences>().SetInt("Exhaust0", 2);
  Spawn("BikePrefabs/0");
  EXPECT_EQ(ride->RpmSoundDef[0]->length(), 0.5f);
  EXPECT_EQ(ride->RpmSoundDef[1], Stock("four_stroke_2/high"));

  parts->changeExhaust(1);
  parts->LoadModSounds();
  RunFrames(4);
  EXPECT_EQ(ride->RpmSoundDef[0]->length(), 0.5f);
}

TEST_F(BikePartsTest, AModFolderThatIsGoneChangesNothing) {
  world().Use<Preferences>().SetText("_modpath", data_folder() + "/gone");
  Spawn("BikePrefabs/0");
  parts->changeExhaust(1);
  EXPECT_EQ(ride->RpmSoundDef[0], Stock("four_stroke_1/idle"));
}

TEST_F(BikePartsTest, ExportPutsEachPickedPartWhereItMoves) {
  Spawn("Garage/Tuning/Bikes/Ridden_0");
  parts->Change(PartKind::kFrontWheel, 1);
  parts->Change(PartKind::kMirrors, 2);
  // Wheel 1 was picked and goes under the front suspension, while wheel 0 does not. Psalidia was
  // not changed here, yet its first entry is moved too.
  parts->finalizeExport();
  EXPECT_EQ(parts->Wheel_front[1]->parent(), parts->RaceBike_FrontSus);
  EXPECT_NE(parts->Wheel_front[0]->parent(), parts->RaceBike_FrontSus);
  EXPECT_EQ(parts->mirros[2]->parent(), parts->RaceBike);
  EXPECT_EQ(parts->Psalidia[0]->parent(), parts->RaceBike_RearSus);
}

}  // namespace
}  // namespace zav
