#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/scene/component.h"

namespace zav {

class Camera;
class Picture;

// A developer's frame dump, beside a camera: queues its pictures at a steady rate of game time, and a
// worker thread writes them as BMP files.
class ScreenRecorder : public Component {
 public:
  int maxFrames = 0;  // The number of the last frame.
  int frameRate = 30;
  Asset<Picture> Rend_Texture;  // What the camera draws into.
  int frameNumber = 0;          // Frames queued so far.

  void OnActivate() override;
  void OnLateFrame() override;
  void OnDeactivate() override;
  void OnDestroy() override;

 private:
  void QueuePicture(int copies);
  std::optional<std::string> Dequeue(size_t& remaining);
  void EncodeAndSave();
  void JoinWorker();

  Ref<Camera> camera;
  double lastFrameTime = 0;
  int frame_cap_before_ = 0;

  // Fixed while the worker runs.
  int screenWidth = 0;
  int screenHeight = 0;
  std::string persistentDataPath;

  std::mutex queue_mutex_;
  std::deque<std::string> frameQueue;  // RGB, from the bottom row up.
  std::atomic<bool> threadIsProcessing = false;
  std::atomic<bool> terminateThreadWhenDone = false;
  std::thread encoderThread;
};

}  // namespace zav
