/*
 * Renders a camera's view and writes it as a numbered PNG, moving the number on after a successful
 * write. A failed one leaves the number for the next call to use.
 */
#include "race/capture/camera_capture.h"

#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace zav {

ZAV_COMPONENT(CameraCapture) {
  ZAV_FIELDS(camera, resolutionWidth, resolutionHeight, screenshotCount);
  ZAV_ACTIONS(CaptureScreenshot);
}

void CameraCapture::CaptureScreenshot() {
  const std::string path =
      fmt::format("{0}/Screenshot{1}.png", Use<DataFolder>().PathOf("frames"), screenshotCount);
  // The count lives in the component, so a later scene that starts at 0 replaces the earlier
  // Screenshot0.png.
  const std::string error = ReplaceFile(path, EncodePng(camera->Capture(resolutionWidth, resolutionHeight)));
  if (!error.empty()) return LogError("Could not write {}: {}", path, error);
  ++screenshotCount;
  LogInfo("Screenshot saved to: {}", path);
}

}  // namespace zav
