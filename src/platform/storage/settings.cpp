/*
 * Fills one map of names and values from three sources, each overwriting the one before: the
 * defaults, the file, the environment. The defaults alone decide which names exist; the later
 * sources and Set change values but add no names.
 */
#include "platform/storage/settings.h"

#include "platform/assets/resources.h"
#include "platform/assets/text.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"

namespace zav {

Settings::Settings(World& world) {
  if (const auto defaults = world.resources().FindMarkup("Settings")) {
    for (const Markup& setting : defaults->children) values_[setting.Get("name")] = setting.Get("value", "");
  }
  ReadFile(world.Use<DataFolder>().PathOf("settings.ini"));
  // Looks up known names only, such as ZAV_PORT for "port". A variable that is set but empty still
  // overrides.
  for (auto& [name, value] : values_) {
    if (const char* variable = std::getenv(("ZAV_" + ToUpper(name)).c_str())) value = variable;
  }
}

void Settings::ReadFile(const std::string& file) {
  const std::string text = ReadWholeFile(file).value_or("");
  int number = 0;
  for (std::string_view line : Split(text, '\n')) {
    ++number;
    if (Trim(line).empty() || Trim(line).starts_with('#')) continue;
    // Only the first '=' splits, so "a = b=c" gives "b=c". A line without one is turned down
    // below, even if it is a known name.
    const size_t equals = line.find('=');
    const auto setting = values_.find(Trim(line.substr(0, equals)));
    if (equals == line.npos || setting == values_.end()) {
      LogWarning("{}:{}: this is no setting", file, number);
    } else {
      setting->second = Trim(line.substr(equals + 1));
    }
  }
}

const std::string& Settings::Get(std::string_view name) const {
  const auto found = values_.find(name);
  if (found == values_.end()) throw std::invalid_argument(fmt::format("there is no setting \"{}\"", name));
  return found->second;
}

int Settings::GetInt(std::string_view name, int fallback) const {
  return ToInt(Get(name)).value_or(fallback);
}

void Settings::Set(std::string_view name, std::string value) {
  // Called for its throw, so that the find below cannot miss.
  Get(name);
  values_.find(name)->second = std::move(value);
}

}  // namespace zav
