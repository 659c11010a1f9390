#include "garage/scenery/camera_transform_script.h"
#include "platform/input/input.h"
#include "platform/scene/describe.h"
#include "platform/ui/sprite.h"

namespace zav {

// On the garage's camera: at the first key, hurries it along and fades the logo in.
class Intro : public Component {
 public:
  Ref<Object> CamDefP;  // The camera's usual view point.
  Ref<Sprite> MainLogo;
  bool logofade = false;

  void OnFirstFrame() override { MainLogo->color.a = 0; }

  void OnFrame() override {
    Ease(MainLogo->color.a, logofade ? 1 : 0, 15, dt());
    MainLogo->object().SetActive(MainLogo->color.a > 0.03f);
    CameraTransformScript& glide = *Get<CameraTransformScript>();
    if (logofade || glide.camera_def != CamDefP || !IsAnythingPressed()) return;
    glide.speed = 3;
    logofade = true;
  }

 private:
  bool IsAnythingPressed() const {
    const Input& input = Use<Input>();
    return input.AnyKeyPressed() || input.AnyMouseButtonPressed() || input.AnyPadButtonPressed() ||
           !input.touches().empty();
  }
};
ZAV_COMPONENT(Intro) { ZAV_FIELDS(CamDefP, MainLogo, logofade); }

}  // namespace zav
