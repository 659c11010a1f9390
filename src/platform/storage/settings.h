#pragma once

#include <map>
#include <string>

#include "platform/scene/system.h"

namespace zav {

// Addresses, keys and overrides. The resource "Settings" names each with its default. A line
// "name = value" in the data folder's settings.ini overrides that, and the variable ZAV_NAME both.
class Settings : public System {
 public:
  explicit Settings(World& world);

  // All of these throw for a name that is no setting.
  const std::string& Get(std::string_view name) const;
  // The fallback if the value is empty or no number.
  int GetInt(std::string_view name, int fallback) const;
  // For this run only.
  void Set(std::string_view name, std::string value);

 private:
  void ReadFile(const std::string& file);

  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace zav
