/*
 * Reads, merges and writes short lists of named values. Lists are searched from the front, and
 * their order is kept.
 */
#include "services/rooms/properties.h"

#include <algorithm>

namespace zav::rooms {

void Merge(Properties& into, const Properties& changes) {
  for (const auto& [key, value] : changes) {
    const auto found = std::ranges::find(into, key, &Properties::value_type::first);
    // Merging a = none, b = 2 into a = 1 leaves only b = 2; removing an absent key does nothing.
    if (std::holds_alternative<wire::None>(value)) {
      if (found != into.end()) into.erase(found);
    } else if (found != into.end()) {
      found->second = value;
    } else {
      into.emplace_back(key, value);
    }
  }
}

Properties ReadProperties(wire::Reader& in, int most) {
  Properties properties;
  for (int i = in.Count(most); i > 0 && in.ok(); --i) {
    std::string key = in.Text();
    wire::Value value = in.Any();
    const bool plain = std::holds_alternative<std::string>(value) || std::holds_alternative<int32_t>(value) ||
                       std::holds_alternative<wire::None>(value);
    // One bad pair spoils the whole packet. None passes, since Merge needs it as the mark for
    // removal, and repeated keys pass too: in Merge the last one wins.
    if (key.empty() || key.size() > kLongestKey || !plain) {
      in.Spoil();
      return {};
    }
    properties.emplace_back(std::move(key), std::move(value));
  }
  return properties;
}

void WriteProperties(std::vector<wire::Value>& out, const Properties& properties) {
  out.push_back(static_cast<int32_t>(properties.size()));
  for (const auto& [key, value] : properties) {
    out.push_back(key);
    out.push_back(value);
  }
}

}  // namespace zav::rooms
