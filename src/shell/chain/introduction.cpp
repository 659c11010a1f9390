/*
 * Runs two scenes at the start of the game. The splash screen fades its picture and the camera's
 * sound in, and out again after ButtonPress, then loads the introduction. There, actions switch
 * the panels and the camera's view point independently of each other, until GoToTutorial stores
 * that the introduction was seen and loads the next level. On later runs that stored key sends the
 * player straight on.
 */
#include "platform/audio/sound_source.h"
#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widgets/button.h"
#include "shell/loading/load_un_load.h"

// The splash screen and the first-run introduction.
namespace zav {

class SplashScreen : public Component {
 public:
  Ref<Sprite> VideoSprite;
  Ref<Button> Focus;
  bool Effect = false;  // It is fading out.

  void ButtonPress() { Effect = true; }

  void OnFirstFrame() override {
    Effect = false;
    Focus->Select();
  }

  void OnFrame() override {
    const float goal = Effect ? 0 : 1;
    Ease(VideoSprite->color, kWhite.WithAlpha(goal), 1, dt());
    world().FindWithTag("MainCamera")->Get<SoundSource>()->EaseVolume(goal, 1);
    // The load starts below 0.1 and does not wait for the alpha to reach zero.
    if (Effect && VideoSprite->color.a < 0.1f) world().scenes().Load("Introduction");
  }
};
ZAV_COMPONENT(SplashScreen) {
  ZAV_FIELDS(VideoSprite, Focus, Effect);
  ZAV_ACTIONS(ButtonPress);
}

// On the camera, which it glides from one view point to the next.
class Introduction : public Component {
 public:
  List<Ref<Object>> Panels;
  List<Ref<Button>> FocusOn;  // The first button of each panel.
  List<Ref<Object>> LookAtObjTO;
  int changelookint = 0;
  std::string nextlevel;

  // Panels and FocusOn run in parallel, so an index must be valid in both. All panels are hidden
  // first, which leaves just one shown whichever was open before.
  void ChangePanel(int index) {
    for (const Ref<Object>& panel : Panels) panel->SetActive(false);
    FocusOn[index]->Select();
    Panels[index]->SetActive(true);
  }

  void changelook(int index) { changelookint = index; }

  void GoToTutorial() {
    // Stored before the load, since OnCreate looks for this key on the next visit. It tests that
    // the key exists and ignores its value.
    Use<Preferences>().SetInt(kSeenKey, 1);
    Use<Preferences>().Save();
    Get<LoadUnLoad>()->Load(nextlevel, false);
  }

  void OnCreate() override {
    if (!Use<Preferences>().Has(kSeenKey)) return;
    Get<LoadUnLoad>()->Redirect(nextlevel);
    // Disabled so that the panels and the camera glide do not run while the redirect takes over.
    SetEnabled(false);
  }

  void OnFirstFrame() override { ChangePanel(0); }

  void OnFrame() override {
    const Object& view = *LookAtObjTO[changelookint];
    // The share of the remaining way covered in this frame: at dt = 0.02 it is 0.1, so the glide
    // is quick at first and slows as it nears the view point.
    const float share = 5 * dt();
    object().SetPose(Lerp(object().position(), view.position(), share),
                     Lerp(object().rotation(), view.rotation(), share));
  }

 private:
  static constexpr const char* kSeenKey = "Introduction";
};
ZAV_COMPONENT(Introduction) {
  ZAV_FIELDS(Panels, FocusOn, LookAtObjTO, changelookint, nextlevel);
  ZAV_ACTIONS(ChangePanel, changelook, GoToTutorial);
}

}  // namespace zav
