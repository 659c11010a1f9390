/*
 * Stores the language that a button stands for and moves on to the scene after this one. On the
 * first frame the pager is turned to the stored language.
 */
#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/widgets/scroll_view.h"
#include "shell/chain/scene_order.h"
#include "shell/language/languages.h"

namespace zav {

// The language picker.
class LangSelection : public Component {
 public:
  Ref<Pager> ScrollLang;
  Ref<Object> LangPanel, LoadingPanel;

  void ButtonSelection(int lang) {
    LangPanel->SetActive(false);
    LoadingPanel->SetActive(true);
    // Numbers outside the table fall back to entry 0, English.
    const bool known = lang >= 0 && lang < std::ssize(kLanguages);
    Use<Preferences>().SetText(kLanguageKey, kLanguages[known ? lang : 0].code);
    // Saved before the load, since the texts of the next scene choose their table by this
    // preference.
    Use<Preferences>().Save();
    world().scenes().Load(SceneAfter(resources(), object().scene().name()), LoadMode::kAdditive);
  }

  void OnFirstFrame() override {
    const Language* language = FindLanguage(Use<Preferences>().GetText(kLanguageKey, "EN"));
    // A panel of -1, as Italian has, leaves the pager alone.
    if (language && language->panel >= 0) ScrollLang->GoTo(language->panel);
  }
};
ZAV_COMPONENT(LangSelection) {
  ZAV_FIELDS(ScrollLang, LangPanel, LoadingPanel);
  ZAV_ACTIONS(ButtonSelection);
}

}  // namespace zav
