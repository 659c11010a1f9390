/*
 * Fits text to its space in two separate ways: by shortening the string, or by growing a rectangle
 * to the text's preferred height.
 */
#include "shell/interface/text_fitting.h"

#include "platform/scene/describe.h"
#include "platform/ui/text.h"
#include "platform/ui/text/unicode.h"

namespace zav {

ZAV_COMPONENT(StringOverflow) {
  ZAV_FIELDS(maxCharacters);
  ZAV_ACTIONS(UpdateText);
}

ZAV_COMPONENT(TextAutoScaler) {
  ZAV_FIELDS(textComponent, rectTransform);
  ZAV_ACTIONS(AdjustHeightToFitText);
}

// Counts code points, not bytes, so no UTF-8 sequence is split. The dots are part of the limit: 25
// letters with a limit of 20 keep 17. Limits below 3 still give all three dots.
std::string StringOverflow::TrimString(const std::string& input, int maxLength) {
  const std::u32string letters = DecodeUtf8(input);
  if (static_cast<int>(letters.size()) <= maxLength) return input;
  return EncodeUtf8(letters.substr(0, std::max(maxLength - 3, 0))) + "...";
}

void StringOverflow::UpdateText() {
  std::string& text = Get<Text>()->text;
  text = TrimString(text, maxCharacters);
}

void TextAutoScaler::AdjustHeightToFitText() {
  if (!textComponent || !rectTransform)
    return LogError("TextAutoScaler: Missing references to Text or RectTransform.");
  rectTransform->size.y = textComponent->PreferredHeight();
}

}  // namespace zav
