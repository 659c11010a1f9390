/*
 * Checks the undo manager with a command that moves a counter and claims a size in bytes, so a
 * test can read both the effect of undo and redo and what the manager believes it holds. The
 * manager is one shared instance, so both fixtures reset it around their work. One fixture covers
 * the two lists and the byte limit alone; the other loads scenes to see when the lists are
 * emptied.
 */
#include <gtest/gtest.h>

#include "editor/level_editor/undo/ur_command_mgr.h"
#include "support/world_test.h"

namespace zav {
namespace {

// Counts what is done to it; `bytes` is what it claims to hold.
class Counted : public UR_CommandBase {
 public:
  Counted(int64_t bytes, int* value, bool combines = false)
      : bytes_(bytes), value_(value), combines_(combines) {}
  int64_t GetStoredBytes() const override { return bytes_; }
  bool Execute() override { return UR_CommandBase::Execute() && ++*value_; }
  // The comma makes this return true after the decrement; testing the new value instead would
  // report failure when the counter gets back to 0.
  bool Rollback() override { return UR_CommandBase::Rollback() && (--*value_, true); }
  bool CombineWithNext(UR_ICommand& next) override {
    if (!combines_) return false;
    // Grows by the size of the command taken in: 300 and 50 become 350.
    bytes_ += next.GetStoredBytes();
    return true;
  }

 private:
  int64_t bytes_;
  int* value_;
  bool combines_;
};

class UndoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    undo.Reset();
    undo.SetStoredBytesLimit(1000);
  }
  void TearDown() override { undo.Reset(); }
  UR_CommandMgr& undo = UR_CommandMgr::Instance();
  int value = 0;
};

TEST_F(UndoTest, UndoAndRedoWalkBothWaysAndANewCommandDropsWhatCouldBeRedone) {
  EXPECT_FALSE(undo.Undo());
  EXPECT_FALSE(undo.Redo());
  undo.Execute(std::make_unique<Counted>(10, &value));
  undo.Execute(std::make_unique<Counted>(20, &value));
  EXPECT_EQ(value, 2);
  EXPECT_EQ(undo.StoredBytes(), 30);
  EXPECT_TRUE(undo.Undo());
  EXPECT_TRUE(undo.Undo());
  EXPECT_FALSE(undo.Undo());
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(undo.Redo());
  EXPECT_EQ(value, 1);
  // The 10 is applied and the 20 waits to be redone. The new command drops the 20, so 10 + 5 = 15
  // bytes remain.
  undo.Execute(std::make_unique<Counted>(5, &value));
  EXPECT_FALSE(undo.IsRedoable());
  EXPECT_EQ(undo.StoredBytes(), 15);
}

TEST_F(UndoTest, TheLimitDropsTheOldestAndACombinedCommandOnlyAddsItsGrowth) {
  undo.Execute(std::make_unique<Counted>(600, &value));
  undo.Execute(std::make_unique<Counted>(300, &value, true));
  undo.Execute(std::make_unique<Counted>(50, &value));  // Taken into the one before.
  EXPECT_EQ(undo.StoredBytes(), 950);
  // Dropping the 600 alone brings 950 down to 350, which fits. The combined pair counts as one
  // command, so a single undo uses up the list.
  undo.SetStoredBytesLimit(400);
  EXPECT_EQ(undo.StoredBytes(), 350);
  EXPECT_TRUE(undo.Undo());
  EXPECT_FALSE(undo.Undo());
  undo.Execute(std::make_unique<Counted>(5000, &value));  // Larger than the limit: gone at once.
  EXPECT_FALSE(undo.IsUndoable());
  EXPECT_EQ(undo.StoredBytes(), 0);
}

class UndoSceneTest : public WorldTest {
 protected:
  void TearDown() override {
    // Comes before the base class's teardown, since the call needs the world.
    undo.SetIsDestroyedOnSceneLoad(world(), false);
    undo.Reset();
    WorldTest::TearDown();
  }
  UR_CommandMgr& undo = UR_CommandMgr::Instance();
  int value = 0;
};

TEST_F(UndoSceneTest, LeavingTheSceneEmptiesBothListsUnlessThatWasSwitchedOff) {
  AddFile("Scenes/Other.xml", "<Scene/>");
  undo.Reset();
  undo.SetIsDestroyedOnSceneLoad(world(), true);
  undo.SetIsDestroyedOnSceneLoad(world(), true);  // Still one.
  undo.Execute(std::make_unique<Counted>(10, &value));
  undo.Execute(std::make_unique<Counted>(10, &value));
  undo.Undo();
  LoadScene("Other");
  EXPECT_FALSE(undo.IsUndoable());
  EXPECT_FALSE(undo.IsRedoable());
  EXPECT_EQ(undo.StoredBytes(), 0);

  undo.SetIsDestroyedOnSceneLoad(world(), true);
  undo.SetIsDestroyedOnSceneLoad(world(), false);
  undo.Execute(std::make_unique<Counted>(10, &value));
  LoadScene("Other");
  EXPECT_TRUE(undo.IsUndoable());
}

}  // namespace
}  // namespace zav
