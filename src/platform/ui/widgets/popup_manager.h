#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace zav {

class Picture;
class Template;

// Shows pop-ups by name. Each is an object below it with that name; a text pop-up has a "Title", a
// "Message" and a row "Buttons" below it, which is filled from `button` (a template with a "Label").
class PopupManager : public Component {
 public:
  struct Choice {
    std::string label;
    std::function<void()> chosen;  // After the pop-up has gone.
  };

  Asset<Template> button;
  Asset<Template> picture_button;  // For the pictures of a picture pop-up.

  static Ref<PopupManager> Instance(World& world);

  // Hides the others of its kind first.
  void ShowText(const std::string& name, const std::string& title, const std::string& text,
                const std::vector<Choice>& choices);
  // A text pop-up that also offers pictures; choosing picture i calls `picked(i)`.
  void ShowPictures(const std::string& name, const std::string& title, const std::string& text,
                    const std::vector<Asset<Picture>>& pictures, const std::function<void(int)>& picked,
                    const std::vector<Choice>& choices);
  void Show(const std::string& name) { Set(name, true); }
  void Hide(const std::string& name) { Set(name, false); }
  bool IsShown(const std::string& name) const;

 private:
  Ref<Object> Popup(const std::string& name) const;
  void Set(const std::string& name, bool shown);
  void Fill(Object& popup, const std::string& title, const std::string& text,
            const std::vector<Choice>& choices);
};

}  // namespace zav
