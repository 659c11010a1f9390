#pragma once

#include <string>

#include "platform/scene/event.h"

// Stand-ins for the services around ads. There are no ads: only the answers are kept, in the preferences.
namespace zav {

class Ads : public System {
 public:
  explicit Ads(World& world) : world_(world) {}

  void SetConsent(bool personalised);
  void SetMetadata(const std::string& name, const std::string& value);

 private:
  World& world_;
};

// The form that asks for consent to ads. Each request gives an error's text, which is empty if all went well.
class ConsentForm : public System {
 public:
  enum class Status { kRequired, kRefused, kObtained, kNotRequired };

  explicit ConsentForm(World& world) : world_(world) {}

  Status status() const { return status_; }
  bool CanRequestAds() const { return status_ != Status::kRequired; }

  // Brings the status up to date.
  Pending<std::string> Update();
  Pending<std::string> ShowIfRequired();
  Pending<std::string> Show();
  // Forgets the answer.
  void Reset();

 private:
  void Store(Status status);

  World& world_;
  Status status_ = Status::kRequired;
};

}  // namespace zav
