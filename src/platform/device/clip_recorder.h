#pragma once

#include <memory>
#include <string>

#include "platform/math/vector.h"
#include "platform/scene/system.h"

namespace zav {

class Program;

// Films the screen, without sound, into the pictures folder, through the setting "video_encoder".
class ClipRecorder : public System {
 public:
  explicit ClipRecorder(World& world);
  ~ClipRecorder() override;

  // Looks for the encoder, which stands for the permission to record.
  void SetUp();
  bool permitted() const { return permitted_; }
  // Nothing here can grant it: gives what the player has to do.
  std::string RequestPermission();
  bool Start();
  // True once frames are being taken.
  bool recording() const { return encoder_ && frames_ > 0; }
  // Finishes the clip and gives its file; empty if it failed.
  std::string Stop();

  void EndFrame() override;

 private:
  World& world_;
  bool permitted_ = false;
  std::unique_ptr<Program> encoder_;
  std::string file_;
  glm::ivec2 size_;
  double started_at_ = 0;
  int frames_ = 0;
};

}  // namespace zav
