/*
 * Films the screen by piping raw pictures to a separate encoder program, which writes the video
 * file. Start launches the program and fixes the picture size, EndFrame feeds it at a steady rate,
 * and Stop waits for it to finish. A clip is in progress exactly while `encoder_` is set.
 */
#include "platform/device/clip_recorder.h"

#include "platform/device/device.h"
#include "platform/device/program.h"
#include "platform/log/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"

namespace zav {
namespace {

constexpr int kFrameRate = 30;

std::string Encoder(World& world) { return world.Use<Settings>().Get("video_encoder"); }

// Takes the lowest free number: if 1 and 3 exist, the result is 2.
std::string FreeFile(const std::string& folder) {
  for (int number = 1;; ++number) {
    const std::string file = fmt::format("{}/Zav_Replay_{}.mp4", folder, number);
    if (!FileExists(file)) return file;
  }
}

}  // namespace

ClipRecorder::ClipRecorder(World& world) : world_(world) {}
ClipRecorder::~ClipRecorder() = default;

void ClipRecorder::SetUp() { permitted_ = Program::IsInstalled(Encoder(world_)); }

std::string ClipRecorder::RequestPermission() {
  SetUp();
  return fmt::format("Saving a clip needs the program {}, which is not installed.", Encoder(world_));
}

bool ClipRecorder::Start() {
  const std::string folder = world_.Use<DataFolder>().pictures() + "/Zav";
  MakeFolders(folder);
  file_ = FreeFile(folder);
  Device& device = world_.Use<Device>();
  size_ = device.screen_size;
  // Rows arrive bottom first, and the format wants even sides.
  encoder_ = Program::Start({Encoder(world_), "-f", "rawvideo", "-pix_fmt", "rgba", "-s",
                             fmt::format("{}x{}", size_.x, size_.y), "-framerate", std::to_string(kFrameRate),
                             "-i", "-", "-vf", "vflip,crop=trunc(iw/2)*2:trunc(ih/2)*2", "-preset",
                             "veryfast", "-pix_fmt", "yuv420p", file_});
  if (encoder_) device.capture_frame_rate = kFrameRate;
  started_at_ = world_.clock().unscaled_time;
  frames_ = 0;
  return encoder_ != nullptr;
}

std::string ClipRecorder::Stop() {
  // Stopping when nothing was started is harmless and gives the same empty answer as a failure.
  if (!encoder_) return "";
  world_.Use<Device>().capture_frame_rate = 0;
  // `encoder_` is cleared before the wait, so the recorder already counts as stopped. If the
  // encoder reports failure, its partial file is removed.
  if (std::exchange(encoder_, nullptr)->Wait()) return file_;
  RemovePath(file_);
  return "";
}

void ClipRecorder::EndFrame() {
  // Skips pictures that come too early. After 0.1 seconds the limit is 3.5, so a fourth picture is
  // taken while `frames_` is 3, but a fifth has to wait. The half lets the first one through at
  // time 0.
  if (!encoder_ || frames_ > (world_.clock().unscaled_time - started_at_) * kFrameRate + 0.5) return;
  Image frame = world_.Use<Renderer>().Capture();
  // Raw video has no marks between pictures, so one of another size, as after a change of the
  // window, would shift all that follow.
  if (frame.width != size_.x || frame.height != size_.y) frame = frame.Resized(size_.x, size_.y);
  encoder_->Feed({reinterpret_cast<const char*>(frame.pixels.data()), frame.pixels.size() * sizeof(Pixel)});
  ++frames_;
}

}  // namespace zav
