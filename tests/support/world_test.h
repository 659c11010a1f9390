#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/assets/resources.h"
#include "platform/scene/scenes.h"

namespace zav {

// A folder that is gone after the test.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A world with the game's content, an empty data folder, and no window. The test fails if a callback did.
class WorldTest : public ::testing::Test {
 protected:
  // Adds a content file for this test, before the world is first used: AddFile("Scenes/A.xml", "<Scene/>").
  void AddFile(const std::string& file, std::string_view text);
  World& world();
  // Makes and wakes the <Object> written here.
  Object& Build(std::string_view xml);
  void RunFrames(int count, float frame_length = 1.0f / 60);
  void RunSeconds(float seconds, float frame_length = 1.0f / 60);
  // Loads a scene singly and runs one frame.
  void LoadScene(std::string_view name);
  // Ends the world; the next use makes a new one on the same data folder.
  void Restart();
  const std::string& data_folder() const { return data_.path(); }

  void TearDown() override;

  size_t expected_failures = 0;

 private:
  TemporaryFolder content_;
  TemporaryFolder data_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<World> world_;
};

}  // namespace zav
