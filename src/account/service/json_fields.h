#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace zav::KestrinAPI {

// A member of a reply's record as text: a number is written out, and anything else, or nothing, reads as "".
std::string TextOf(const nlohmann::json& record, const char* name);
// A whole-number member, or 0.
int IntOf(const nlohmann::json& record, const char* name);

}  // namespace zav::KestrinAPI
