#pragma once

#include <string>

#include "account/service/web_client.h"

namespace zav {

// The client of the cloud copy of the save file, for the signed-in account.
class CloudSave : public Component {
 public:
  bool is_sandbox = false;
  static inline KestrinAPI::Endpoint endpoint;

  // The service's message (the copy's UTC date when there is one), or "user_id_invalid", "parse_error" or
  // "network_error".
  Pending<std::string> CheckCloudSaveInfo();

  void OnCreate() override;

 private:
  // Takes over a renewed token from any reply.
  void TakeOverToken(const HttpReply& reply);
  std::optional<std::string> Bearer() const;
};

}  // namespace zav
