/*
 * Checks that saved values come back as they were written, and that a damaged file, a failed write
 * or a killed process costs no earlier save. Tests write through a store, spoil its file or stop
 * the process, then restart the world so that the values are read from disk again. Problems are
 * read from the data folder, where the stores report them.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "account/save/local_save.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "support/world_test.h"

namespace zav {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class StoreTest : public WorldTest {
 protected:
  LocalSave& save() { return world().Use<LocalSave>(); }
  std::string SaveCash(float cash) {
    save().SetFloat("Cash", cash);
    EXPECT_TRUE(save().Save());
    return save().file();
  }
  std::vector<std::string> Problems() { return world().Use<DataFolder>().TakeProblems(); }
};

TEST_F(StoreTest, KeepsOnlyWhatWasSavedAndWithItsType) {
  // The literal %0A must come back as three characters and not as a line break. The text serves as
  // both key and value.
  const std::string awkward = "tab\tline\n%0A 100% ü";
  for (KeyValueStore* store : std::array<KeyValueStore*, 2>{&save(), &world().Use<Preferences>()}) {
    store->SetText(awkward, awkward);
    store->SetFloat("f", 0.1f);
    store->SetInt("i", -3);
    store->Save();
    store->SetInt("unsaved", 1);
    store->Reload();
    EXPECT_EQ(store->GetText(awkward), awkward);
    EXPECT_EQ(store->GetFloat("f"), 0.1f);
    // A value saved as a whole number is not read as a float, so the default of 9 is returned.
    EXPECT_EQ(store->GetFloat("i", 9), 9);
    EXPECT_FALSE(store->Has("unsaved"));
    store->DeleteAll();
    store->Save();
    store->Reload();
    EXPECT_TRUE(store->values().empty());
  }
}

TEST_F(StoreTest, TheSaveIsScrambledAndCompactAndSecretsAreOwnerOnly) {
  // The names alone take 9890 bytes, and a digit for each makes 10890, so plain text would not fit
  // the limit of 10240.
  for (int item = 0; item < 1000; ++item) save().SetInt("market_" + Print(item), 1);
  const std::string bytes = *ReadWholeFile(SaveCash(15000));
  EXPECT_THAT(bytes, Not(HasSubstr("Cash")));
  EXPECT_LT(bytes.size(), 10240u);

  world().Use<SecretStore>().Save();
  struct stat status {};
  stat(world().Use<SecretStore>().file().c_str(), &status);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
  const std::string file = SaveCash(70), good = *ReadWholeFile(file);
  std::string flipped = good;
  // One changed bit leaves the length as it was, so only a check of the content can notice it.
  flipped.back() ^= 1;
  int number = 0;
  for (const std::string& damaged : {std::string(), good.substr(0, good.size() / 2), flipped}) {
    WriteWholeFile(file, damaged);
    Restart();
    EXPECT_EQ(save().GetFloat("Cash"), 70);
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("last good copy")));
    // Each damaged file gets the next number, so earlier ones are not overwritten.
    EXPECT_EQ(ReadWholeFile(file + ".damaged-" + Print(++number)), damaged);
  }
}

TEST_F(StoreTest, AFailedOrInterruptedSaveKeepsTheOldFile) {
  const std::string file = SaveCash(70);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit full_disk{8, limit.rlim_max};
  // By default this signal ends the process. Ignored, it lets the write past 8 bytes fail with an
  // error that the save can report.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full_disk);
  save().SetFloat("Cash", 80);
  const bool saved = save().Save();
  setrlimit(RLIMIT_FSIZE, &limit);
  EXPECT_FALSE(saved);
  EXPECT_THAT(Problems(), ElementsAre(HasSubstr("Could not save user1.save")));

  // A leftover from an interrupted save must be neither read as the save nor stand in the way of
  // the next one.
  WriteWholeFile(file + ".new", "half a fi");
  Restart();
  EXPECT_EQ(save().GetFloat("Cash"), 70);
  SaveCash(90);
}

TEST_F(StoreTest, KilledWhileSavingItKeepsTheOldOrTheNewState) {
  SaveCash(0);
  Random random(7);
  for (int round = 0; round < 200; ++round) {
    const float before = save().GetFloat("Cash");
    const pid_t child = fork();
    if (child == 0) {
      for (float cash = before + 1;; ++cash) {
        save().SetFloat("Cash", cash);
        save().SetText("Receipt", Print(cash));
        save().Save();
      }
    }
    usleep(random.Int(0, 4000));
    kill(child, SIGKILL);
    // The child must be gone before the restart, or it could still be writing while the files are
    // read.
    waitpid(child, nullptr, 0);
    Restart();
    const float cash = save().GetFloat("Cash");
    ASSERT_GE(cash, before) << round;
    // Both values come from one save, so cash of 12 needs the receipt "12". The default covers
    // rounds in which no receipt has been saved yet.
    ASSERT_EQ(save().GetText("Receipt", Print(cash)), Print(cash)) << round;
    ASSERT_THAT(Problems(), ElementsAre()) << round;
  }
}

}  // namespace
}  // namespace zav
