#pragma once

#include <string>

#include "platform/scene/component.h"

namespace zav {

class Text;
class UiRect;

// Cuts the text beside it short with "...".
class StringOverflow : public Component {
 public:
  int maxCharacters = 20;

  static std::string TrimString(const std::string& input, int maxLength);
  void UpdateText();
};

// Makes a rectangle as tall as a text.
class TextAutoScaler : public Component {
 public:
  Ref<Text> textComponent;
  Ref<UiRect> rectTransform;

  void AdjustHeightToFitText();
  void OnActivate() override { AdjustHeightToFitText(); }
};

}  // namespace zav
