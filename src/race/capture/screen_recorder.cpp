/*
 * Queues the camera's pictures on the game's thread at a steady rate, while a worker thread takes
 * them off in order and writes one BMP each. Deactivation asks the worker to finish, and it
 * empties the queue before it leaves. Clearing threadIsProcessing instead makes it leave after the
 * current frame, with the rest unwritten. The queue is guarded by a mutex, and the two flags are
 * atomic.
 */
#include "race/capture/screen_recorder.h"

#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/picture.h"
#include "platform/scene/describe.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "race/capture/bitmap_encoder.h"

namespace zav {

ZAV_COMPONENT(ScreenRecorder) { ZAV_FIELDS(maxFrames, frameRate, Rend_Texture, frameNumber); }

void ScreenRecorder::OnActivate() {
  // Ends a worker left from an earlier activation, dropping what it still has queued. The join
  // must come before the fields below change, since that thread reads them, and before
  // encoderThread is assigned, since assigning to a joinable std::thread ends the program.
  threadIsProcessing = false;
  JoinWorker();
  frame_cap_before_ = std::exchange(Use<Device>().frame_cap, frameRate);
  persistentDataPath = Use<DataFolder>().PathOf("ScreenRecorder");
  LogInfo("Capturing to: {}/", persistentDataPath);
  MakeFolders(persistentDataPath);

  camera = Get<Camera>();
  camera->target = Rend_Texture;
  screenWidth = Rend_Texture->width();
  screenHeight = Rend_Texture->height();
  frameQueue.clear();
  frameNumber = 0;
  lastFrameTime = clock().time;
  terminateThreadWhenDone = false;
  // Set before the thread starts, or its loop would end at once.
  threadIsProcessing = true;
  encoderThread = std::thread(&ScreenRecorder::EncodeAndSave, this);
}

void ScreenRecorder::OnLateFrame() {
  // Numbers run from 0 to maxFrames inclusive, so a maxFrames of 2 gives three pictures.
  if (frameNumber > maxFrames) return SetEnabled(false);
  if (camera->PixelRect().size() != Vec2(screenWidth, screenHeight)) {
    threadIsProcessing = false;
    SetEnabled(false);
    return LogError("ScreenRecorder render target size has changed!");
  }
  // A slow frame stands for every capture instant that it spans.
  const double previous = std::exchange(lastFrameTime, clock().time);
  // At 30 a second, a frame from 1.01 to 1.11 seconds gives floor(33.3) - floor(30.3) = 3 copies.
  // A frame that crosses no instant gives 0 and is skipped.
  const int instants =
      static_cast<int>(std::floor(clock().time * frameRate) - std::floor(previous * frameRate));
  if (instants > 0) QueuePicture(instants);
}

void ScreenRecorder::QueuePicture(int copies) {
  std::string frame;
  // Keeps the first three bytes of each pixel and drops the fourth, as WriteBitmap expects
  // triples.
  for (const Pixel pixel : camera->Capture(screenWidth, screenHeight).pixels)
    frame.append(reinterpret_cast<const char*>(&pixel), 3);
  for (; copies > 0 && frameNumber <= maxFrames; --copies) {
    {
      const std::scoped_lock lock(queue_mutex_);
      frameQueue.push_back(frame);
    }
    if (++frameNumber % frameRate == 0) LogInfo("Frame {}", frameNumber);
  }
}

void ScreenRecorder::OnDeactivate() {
  Use<Device>().frame_cap = frame_cap_before_;
  // Returns without waiting for the disk; the join is left to OnDestroy or to the next activation.
  terminateThreadWhenDone = true;
}

void ScreenRecorder::OnDestroy() { JoinWorker(); }

void ScreenRecorder::JoinWorker() {
  if (encoderThread.joinable()) encoderThread.join();
}

// Moves the frame out under the lock, which is released on return, so the slow file write does not
// hold up QueuePicture.
std::optional<std::string> ScreenRecorder::Dequeue(size_t& remaining) {
  const std::scoped_lock lock(queue_mutex_);
  if (frameQueue.empty()) return std::nullopt;
  std::string frame = std::move(frameQueue.front());
  frameQueue.pop_front();
  remaining = frameQueue.size();
  return frame;
}

void ScreenRecorder::EncodeAndSave() {
  LogInfo("SCREENRECORDER IO THREAD STARTED");
  try {
    for (int savingFrameNumber = 0; threadIsProcessing;) {
      // Read before the queue, so that a last frame that arrives in between is not lost.
      const bool last_round = terminateThreadWhenDone;
      size_t remaining = 0;
      const std::optional<std::string> frame = Dequeue(remaining);
      if (!frame && last_round) break;
      if (!frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        continue;
      }
      const std::string path = fmt::format("{}/frame{}.bmp", persistentDataPath, savingFrameNumber);
      LogInfo("Inside EncodeAndSave loop...");
      LogInfo("Dequeuing frame...");
      LogInfo("Writing BMP file: {}", path);
      BitmapEncoder::WriteBitmap(path, screenWidth, screenHeight, *frame);
      LogInfo("BMP file saved: {}", path);
      LogInfo("Saved {} frames. {} frames remaining.", ++savingFrameNumber, remaining);
    }
  } catch (const std::exception& error) {
    // A failed write ends the worker here; an exception that left the thread's function would end
    // the whole program.
    LogError("Exception in EncodeAndSave thread: {}", error.what());
  }
  threadIsProcessing = terminateThreadWhenDone = false;
  LogInfo("SCREENRECORDER IO THREAD FINISHED");
}

}  // namespace zav
