/*
 * Translates a canvas in two stages. When the canvas component is created it loads the table for
 * the player's culture, marks the texts below it that the table knows and rewrites dropdown
 * options on the spot. Each marked text then replaces its own string and font on its first frame.
 * Texts written later by code go through Translated, which searches upwards for the table.
 */
#include "shell/language/ui_language_ref.h"

#include "platform/assets/text.h"
#include "platform/scene/describe.h"
#include "platform/ui/text.h"
#include "platform/ui/text/font.h"
#include "platform/ui/widgets/dropdown.h"
#include "shell/language/languages.h"

namespace zav {

ZAV_COMPONENT(UI_Language_Ref) {
  ZAV_FIELDS(debug_force_english, fontLatin, fontChineseSimplified, fontChineseTraditional, fontJapanese,
             fontKorean);
}

ZAV_COMPONENT(UI_Text_Set_Lang) {
  ZAV_FIELDS(UI_Language_Ref_Object, IsLoaded);
  ZAV_ACTIONS(TextRe);
}

// Null if the file is missing or cannot be read. Malformed lines are skipped with a warning, and a
// repeated key keeps its last translation.
Asset<TranslationTable> TranslationTable::Load(Resources& resources, const std::string& path) {
  const std::optional<std::string> file = resources.FindFile(path, ".tsv");
  const std::optional<std::string> text = file ? ReadWholeFile(*file) : std::nullopt;
  if (!text) return nullptr;
  Asset<TranslationTable> table = MakeAsset<TranslationTable>();
  for (std::string_view line : Split(*text, '\n')) {
    // Files with Windows line ends would otherwise carry the return character into the line.
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty()) continue;
    if (const std::vector<std::string_view> parts = Split(line, '\t'); parts.size() == 2) {
      // Keys are trimmed and lowered exactly as Find does with its argument; the two must stay
      // alike or lookups miss.
      table->entries[ToLower(Trim(parts[0]))] = Trim(parts[1]);
    } else {
      LogWarning("Line in TSV file is not formatted correctly: {}", line);
    }
  }
  LogInfo("Loaded {} translations.", table->entries.size());
  return table;
}

void UI_Language_Ref::OnCreate() {
  culture_ = InterfaceCulture(world());
  // Forcing English changes only the table: culture_ keeps its value and still picks the font.
  translations =
      resources().Find<TranslationTable>("LanguageData/" + (debug_force_english ? "EN-US" : culture_));
  translations ? MarkTexts() : LogError("TSV file not found in Resources folder!");
}

void UI_Language_Ref::MarkTexts() {
  for (const Ref<Text>& text : object().GetAllInChildren<Text>(Search::kHiddenToo)) {
    // A text that already carries the component keeps it, so none gets two.
    if (!Find(text->text) || text->Get<UI_Text_Set_Lang>()) continue;
    // The table is handed over here, so TextRe need not search for the object "Canvas".
    text->object().Add<UI_Text_Set_Lang>(
        [this](UI_Text_Set_Lang& mark) { mark.UI_Language_Ref_Object = this; });
  }
  for (const Ref<Dropdown>& dropdown : object().GetAllInChildren<Dropdown>(Search::kHiddenToo)) {
    // Options are plain strings that cannot carry a component, hence the immediate replacement.
    // Unknown ones stay as they are.
    for (std::string& option : dropdown->options) option = Find(option).value_or(option);
  }
}

// Ignores case and surrounding blanks: " Start " finds the key "start". Without a table nothing is
// found.
std::optional<std::string> UI_Language_Ref::Find(std::string_view look) const {
  if (!translations) return std::nullopt;
  const auto found = translations->entries.find(ToLower(Trim(look)));
  return found == translations->entries.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> UI_Language_Ref::GetWord(const std::string& look) const {
  const std::optional<std::string> word = Find(look);
  if (!word) LogInfo("No match found for {}", Trim(look));
  return word;
}

Asset<Font> UI_Language_Ref::FontForCulture() const {
  const auto checked = [](const Asset<Font>& font, const char* field) {
    if (!font) LogWarning("{} is not assigned.", field);
    return font;
  };
  // Whole culture names are compared, so a bare "zh" or any culture not listed here gets the Latin
  // font.
  if (culture_ == "zh-CN") return checked(fontChineseSimplified, "fontChineseSimplified");
  if (culture_ == "zh-TW") return checked(fontChineseTraditional, "fontChineseTraditional");
  if (culture_ == "ja-JP") return checked(fontJapanese, "fontJapanese");
  if (culture_ == "ko-KR") return checked(fontKorean, "fontKorean");
  return checked(fontLatin, "fontLatin");
}

// The label's current string is the key, so this has to run while it still holds the English text.
void UI_Text_Set_Lang::TextRe() {
  IsLoaded = true;
  if (!UI_Language_Ref_Object) {
    LogInfo("No language reference found, looking for it...");
    if (const Ref<Object> canvas = world().Find("Canvas"))
      UI_Language_Ref_Object = canvas->Get<UI_Language_Ref>();
  }
  if (!UI_Language_Ref_Object) return LogInfo("UI_Language_Ref_Object not found.");
  Text& label = *Get<Text>();
  // An unknown word or an empty translation leaves the label's text, but the font below is set all
  // the same.
  if (const auto word = UI_Language_Ref_Object->GetWord(label.text); word && !word->empty())
    label.text = *word;
  if (const Asset<Font> font = UI_Language_Ref_Object->FontForCulture()) label.font = font;
}

// The nearest table above the object wins; with no table or no entry the English text comes back
// unchanged.
std::string Translated(const Object& below_canvas, const std::string& english) {
  const Ref<UI_Language_Ref> table = below_canvas.GetInParents<UI_Language_Ref>();
  return table ? table->Find(english).value_or(english) : english;
}

void ShowTranslated(Text& label, const std::string& english) {
  label.text = Translated(label.object(), english);
}

}  // namespace zav
