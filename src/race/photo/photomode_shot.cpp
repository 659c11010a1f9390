// Taking and storing a photo.
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/picture.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/ui/sprite.h"
#include "race/photo/photomode.h"
#include "shell/settings/inner_resolution.h"

namespace zav {
namespace {

constexpr const char* kNumberKey = "PhotoMode_PID";
// Real seconds for which the canvas stays hidden. It has to outlast the wait for the end of the
// frame in Save, which still reads the watermark.
constexpr float kShutterSeconds = 0.6f;
constexpr int kJpegQuality = 75;

// Lays a sprite over a picture of the screen that is `scale` times as large.
void Stamp(Image& photo, Sprite& sprite, float scale) {
  const Rect place = sprite.rect().ScreenRect();
  // The sprite's place is in screen pixels, so corner and size are both scaled up to the photo's.
  const glm::ivec2 corner = place.min() * scale, size = place.size() * scale;
  const Image mark = sprite.picture->image().Resized(size.x, size.y);
  // Only the part inside the photo is drawn: with corner.y at -30 the loop starts at row 30 of the
  // mark, which lands on row 0.
  for (int y = std::max(0, -corner.y); y < std::min(size.y, photo.height - corner.y); ++y) {
    for (int x = std::max(0, -corner.x); x < std::min(size.x, photo.width - corner.x); ++x) {
      const Color over = ToColor(mark.At(x, y)) * sprite.color;
      Pixel& under = photo.At(corner.x + x, corner.y + y);
      // The mark's own alpha is the blend weight, and its colour goes in as opaque so that the
      // photo does not turn translucent under it. An alpha of 0.25 gives a quarter mark, three
      // quarters photo.
      under = ToPixel(Lerp(ToColor(under), over.WithAlpha(1), over.a));
    }
  }
}

}  // namespace

void photomode::ScreenShot(int id) {
  if (id != filter) return;
  shot = true;
  PlayAudio(0);
  Canv->SetActive(false);
  Get<Camera>()->viewport = {0, 0, 1, 1};
  WaterMark->SetActive(true);

  Preferences& preferences = Use<Preferences>();
  PictureId = preferences.GetInt(kNumberKey) + 1;
  Start(Save(fmt::format("Zav_PhotoMode_{}", PictureId)));
  // The number is used up before the file is written, so a shot taken meanwhile gets another name;
  // a failed write leaves a gap in the numbers.
  preferences.SetInt(kNumberKey, PictureId);
  preferences.Save();
}

Routine photomode::Save(std::string title) {
  constexpr float kScale = 2;
  co_await EndOfFrame{};
  const glm::ivec2 size = Use<Device>().screen_size * kScale;
  Image photo = Get<Camera>()->Capture(size.x, size.y);
  Stamp(photo, *WaterMark->Get<Sprite>(), kScale);
  // Encoding and writing are left to the next frame, apart from the capture.
  co_await NextFrame{};
  DataFolder& data = Use<DataFolder>();
  const std::string file = fmt::format("{}/Zav/{}.jpg", data.pictures(), title);
  const std::string error = ReplaceFile(file, EncodeJpeg(photo, kJpegQuality));
  if (!error.empty()) data.ReportProblem(fmt::format("Could not save {}: {}.", file, error));
}

void photomode::RunShutter() {
  InnerResolution& resolution = *Get<InnerResolution>();
  resolution.QualityLevel = 1;
  resolution.UpdateRes();
  if ((shuttertime += clock().unscaled_delta) > kShutterSeconds) EndShot();
}

void photomode::EndShot() {
  Canv->SetActive(true);
  WaterMark->SetActive(false);
  // Undoes the level that RunShutter forces in each frame of the shot.
  Get<InnerResolution>()->LoadFromSettings();
  Get<InnerResolution>()->UpdateRes();
  shuttertime = 0;
  shot = false;
}

}  // namespace zav
