#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/scene/event.h"

namespace zav {

// Stands in for an analytics service: events go to analytics.jsonl in the data folder, and no further. They
// are dropped until collection is switched on.
class Analytics : public System {
 public:
  using Parameters = std::vector<std::pair<std::string, std::variant<std::string, int>>>;
  static constexpr const char* kAvailable = "Available";

  explicit Analytics(World& world) : world_(world) {}

  void SetCollecting(bool on) { collecting_ = on; }
  // Gives a status name in the next frame: kAvailable if events could be kept.
  Pending<std::string> CheckDependencies();
  void Send(const std::string& event, const Parameters& parameters);
  // In this run.
  int events_kept() const { return events_kept_; }

  void BeginFrame() override;

 private:
  World& world_;
  bool collecting_ = false;
  int events_kept_ = 0;
  std::optional<Pending<std::string>> check_;
};

}  // namespace zav
