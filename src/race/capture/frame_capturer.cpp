/*
 * Writes one numbered PNG a frame while recording, then passes the files to an external encoder.
 * StopRecording starts the export as a routine that polls the encoder once a frame, so the game
 * goes on meanwhile. The PNG files are removed after the encoder succeeds and stay on disk if it
 * fails.
 */
#include "race/capture/frame_capturer.h"

#include "platform/device/device.h"
#include "platform/device/program.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"

namespace zav {

ZAV_COMPONENT(FrameCapturer) {
  ZAV_FIELDS(cameraToCapture, frameRate, isRecording, frameCount);
  ZAV_ACTIONS(StartRecording, StopRecording);
}

// frameRate should stay the same from here until Export reads it again, or the video plays at
// another speed than it was captured at.
void FrameCapturer::OnActivate() { Use<Device>().capture_frame_rate = frameRate; }
void FrameCapturer::OnDeactivate() { Use<Device>().capture_frame_rate = 0; }

void FrameCapturer::StartRecording() {
  if (export_.running()) return;  // The encoder is still reading the files that would be overwritten.
  isRecording = true;
  capturedFrames.clear();
  frameCount = 0;
}

void FrameCapturer::StopRecording() {
  // The exchange makes a second stop do nothing. Export takes the list by value and so owns its
  // paths across its waits.
  if (std::exchange(isRecording, false)) export_ = Start(Export(capturedFrames));
}

void FrameCapturer::OnFrame() {
  if (!isRecording) return;
  const glm::ivec2 size = Use<Device>().screen_size;
  // Four digits match the pattern given to the encoder: frame 7 becomes Frame_0007.png.
  const std::string path = Use<DataFolder>().PathOf(fmt::format("Frame_{:04}.png", frameCount));
  const std::string error =
      ReplaceFile(path, EncodePng(cameraToCapture->Capture(size.x, size.y)), {.sync = false});
  // Neither the list nor the count moves on, so the next frame reuses this number and the sequence
  // has no gap.
  if (!error.empty()) return LogError("Could not write {}: {}", path, error);
  capturedFrames.push_back(path);
  ++frameCount;
}

Routine FrameCapturer::Export(List<std::string> frames) {
  const DataFolder& data = Use<DataFolder>();
  const std::unique_ptr<Program> encoder =
      Program::Start({Use<Settings>().Get("video_encoder"), "-y", "-framerate", Print(frameRate), "-i",
                      data.PathOf("Frame_%04d.png"), "-c:v", "libx264", "-pix_fmt", "yuv420p",
                      data.PathOf("output_video.mp4")});
  if (encoder) encoder->EndInput();
  while (encoder && !encoder->Poll()) co_await NextFrame{};
  if (!encoder || !encoder->Wait()) {
    LogError("The video encoder {}. The frames are kept in {}.", encoder ? "failed" : "could not be started",
             data.path());
    co_return;
  }
  for (const std::string& frame : frames) RemovePath(frame);
  LogInfo("Video export complete.");
}

}  // namespace zav
