#include "account/service/json_fields.h"

#include <nlohmann/json.hpp>

namespace zav::KestrinAPI {

std::string TextOf(const nlohmann::json& record, const char* name) {
  const auto member = record.find(name);
  if (member == record.end()) return "";
  return member->is_string() ? member->get<std::string>() : member->is_number() ? member->dump() : "";
}

int IntOf(const nlohmann::json& record, const char* name) {
  const auto member = record.find(name);
  return member != record.end() && member->is_number_integer() ? member->get<int>() : 0;
}

}  // namespace zav::KestrinAPI
