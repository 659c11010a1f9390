/*
 * Builds the world lazily on first use, so a test can add content files before anything reads
 * them. Building objects, running frames and loading scenes all go through world(), and Restart
 * checks the recorded failures before dropping it.
 */
#include "support/world_test.h"

#include "app/locations.h"
#include "platform/assets/expander.h"
#include "platform/scene/template.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace zav {

TemporaryFolder::TemporaryFolder() : path_(MakeTemporaryFolder("zav-test")) {
  if (path_.empty()) throw std::runtime_error("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() { RemovePath(path_); }

void WorldTest::AddFile(const std::string& file, std::string_view text) {
  // ASSERT leaves this function, so a late file is not written and the test fails.
  ASSERT_FALSE(world_) << "add files before the world is used";
  WriteWholeFile(content_.path() + "/" + file, text);
}

World& WorldTest::world() {
  if (!world_) {
    std::vector<std::string> folders = ContentFolders();
    // The test's own folder is put ahead of the game's content.
    folders.insert(folders.begin(), content_.path());
    // Resources are replaced while no world exists, since a world is built on a reference to them.
    resources_ = std::make_unique<Resources>(folders);
    world_ = std::make_unique<World>(*resources_, 1);
    world_->Install<DataFolder>(data_.path());
  }
  return *world_;
}

Object& WorldTest::Build(std::string_view xml) {
  const Markup source = ParseMarkup("<Template>" + std::string(xml) + "</Template>", "test");
  const Template original(std::make_shared<const Markup>(Expand(source, world().resources())));
  const std::string name = original.root().Get("name", "Object");
  return world().Instantiate(original, {.prepare = [&](Object& object) { object.SetName(name); }});
}

void WorldTest::RunFrames(int count, float frame_length) {
  for (int i = 0; i < count; ++i) world().RunFrame(frame_length);
}

void WorldTest::RunSeconds(float seconds, float frame_length) {
  // Rounds to whole frames: 0.2 seconds at 1/60 make 12.
  RunFrames(RoundToInt(seconds / frame_length), frame_length);
}

void WorldTest::LoadScene(std::string_view name) {
  world().scenes().Load(name);
  RunFrames(1);
}

void WorldTest::Restart() {
  if (world_) {
    EXPECT_THAT(world_->failures(), ::testing::SizeIs(expected_failures));
  }
  // The next world starts with no failures expected.
  expected_failures = 0;
  world_.reset();
}

void WorldTest::TearDown() { Restart(); }

}  // namespace zav
