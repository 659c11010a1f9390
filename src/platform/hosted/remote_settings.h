#pragma once

#include "platform/net/http.h"

namespace zav {

// Values that the services publish. They are asked for once, when this is first used.
class RemoteSettings : public System {
 public:
  explicit RemoteSettings(World& world);

  // The request has ended, well or not.
  bool settled() const { return reply_.done(); }
  // Empty until it has arrived.
  std::string Get(const std::string& name) const;

 private:
  Pending<HttpReply> reply_;
};

}  // namespace zav
