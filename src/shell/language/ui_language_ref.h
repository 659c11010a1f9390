#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/assets/asset.h"
#include "platform/scene/component.h"

namespace zav {

class Font;
class Text;

// The file "path.tsv": lines of an English text, a tab and its translation.
class TranslationTable : public Resource {
 public:
  static Asset<TranslationTable> Load(Resources& resources, const std::string& path);

  std::map<std::string, std::string> entries;  // By the English text in lower case.
};

// On a canvas: the table of translations for the player's language. Every text below it that the table
// knows is translated, without having to be marked.
class UI_Language_Ref : public Component {
 public:
  Asset<TranslationTable> translations;
  bool debug_force_english = false;
  Asset<Font> fontLatin, fontChineseSimplified, fontChineseTraditional, fontJapanese, fontKorean;

  // Logs a text that it does not know; Find does not.
  std::optional<std::string> GetWord(const std::string& look) const;
  std::optional<std::string> Find(std::string_view look) const;
  // Unset, with a warning, if none is assigned.
  Asset<Font> FontForCulture() const;

  void OnCreate() override;

 private:
  void MarkTexts();

  std::string culture_;
};

// Translates the text beside it, once.
class UI_Text_Set_Lang : public Component {
 public:
  Ref<UI_Language_Ref> UI_Language_Ref_Object;  // Unset for that of the object "Canvas".
  bool IsLoaded = false;

  void TextRe();

  void OnFirstFrame() override { TextRe(); }
};

// For texts that code writes: the translation by the table above an object, or else the English text.
std::string Translated(const Object& below_canvas, const std::string& english);
void ShowTranslated(Text& label, const std::string& english);

}  // namespace zav
