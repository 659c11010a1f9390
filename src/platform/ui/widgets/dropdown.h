#pragma once

#include "platform/assets/asset.h"
#include "platform/ui/widgets/widget.h"

namespace zav {

class Template;
class Text;

class Dropdown : public Widget {
 public:
  List<std::string> options;
  int value = 0;
  Ref<Text> label;
  Asset<Template> list;   // Opens over the canvas: a button that closes it, with "Options" and its "Content".
  Asset<Template> entry;  // One option: a button with a text and a "Chosen" mark.
  ActionList changed;     // $ is the index.
  Event<int> on_changed;

  void SetValue(int index) { value = index; }

  void OnClick() override;
  void OnDeactivate() override { Close(); }
  void BeforeLayout() override;

 private:
  void AddEntry(Object& content, int index);
  void PlaceList(UiRect& panel, UiRect& content);
  void Choose(int index);
  void Close();

  Ref<Object> open_list_;
};

}  // namespace zav
