#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace zav {

struct ModRecord;
struct ModFileRecord;

// The records as the service sends them; `base` is the address the client reached the service at.
nlohmann::json ModJson(const ModRecord& mod, const std::string& base, const std::string& game_id);
nlohmann::json ModFileJson(const ModFileRecord& file, const std::string& base);

}  // namespace zav
