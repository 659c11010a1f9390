#include "account/service/dates.h"

#include <ctime>

namespace zav::KestrinAPI {

std::optional<int64_t> ReadUtcDate(std::string_view text) {
  if (text.ends_with('Z')) text.remove_suffix(1);
  if (text.size() != 19 || (text[10] != 'T' && text[10] != ' ')) return std::nullopt;
  std::string copy(text);
  copy[10] = 'T';
  std::tm parts{};
  const char* end = strptime(copy.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
  if (!end || *end) return std::nullopt;
  return timegm(&parts);
}

}  // namespace zav::KestrinAPI
