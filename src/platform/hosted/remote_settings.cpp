/*
 * Sends one request on construction and reads values out of its reply.
 */
#include "platform/hosted/remote_settings.h"

#include <nlohmann/json.hpp>

#include "platform/hosted/backend.h"

namespace zav {

RemoteSettings::RemoteSettings(World& world)
    : reply_(
          world.Use<Http>().Send({.url = world.Use<Backend>().Address("/remote-settings"), .timeout = 5})) {}

std::string RemoteSettings::Get(const std::string& name) const {
  // A failed request is not repeated, so the values then stay empty.
  if (!reply_.done() || !reply_.value().ok()) return "";
  // Malformed JSON does not throw here; nothing is found in it, as in a reply that is no object.
  const auto values = nlohmann::json::parse(reply_.value().body, nullptr, false);
  const auto found = values.find(name);
  return found != values.end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace zav
