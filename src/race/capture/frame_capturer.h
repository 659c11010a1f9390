#pragma once

#include "platform/scene/component.h"

namespace zav {

class Camera;

// A developer's recorder: writes numbered PNG frames, and hands them to the video encoder.
class FrameCapturer : public Component {
 public:
  Ref<Camera> cameraToCapture;
  int frameRate = 30;
  bool isRecording = false;
  int frameCount = 0;
  List<std::string> capturedFrames;  // Files written since the last start.

  void StartRecording();
  void StopRecording();

  void OnActivate() override;
  void OnDeactivate() override;
  void OnFrame() override;

 private:
  Routine Export(List<std::string> frames);

  Task export_;
};

}  // namespace zav
