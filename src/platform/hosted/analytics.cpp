/*
 * Appends each event as one JSON line to a local file, and answers status checks at the start of
 * the next frame.
 */
#include "platform/hosted/analytics.h"

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/storage/data_folder.h"

namespace zav {

Pending<std::string> Analytics::CheckDependencies() {
  // Calls within one frame share a request.
  if (!check_) check_.emplace();
  return *check_;
}

void Analytics::BeginFrame() {
  if (!check_) return;
  const bool writable = access(world_.Use<DataFolder>().path().c_str(), W_OK) == 0;
  // Emptied before completing, so a listener that asks again gets a fresh request.
  std::exchange(check_, std::nullopt)->Complete(writable ? kAvailable : "UnavailablePermission");
}

void Analytics::Send(const std::string& event, const Parameters& parameters) {
  if (!collecting_) return;
  nlohmann::json line{{"event", event}, {"time", world_.clock().Date()}};
  // A parameter called "event" or "time" replaces that field.
  for (const auto& [name, value] : parameters)
    std::visit([&](const auto& plain) { line[name] = plain; }, value);
  std::ofstream file(world_.Use<DataFolder>().PathOf("analytics.jsonl"), std::ios::app);
  // Invalid UTF-8 is replaced instead of throwing. The flush brings out write errors before the
  // event is counted.
  if (file << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl)
    ++events_kept_;
}

}  // namespace zav
