#pragma once

#include <string>

#include "account/service/web_client.h"

namespace zav {

// The client of the cloud copy of the save file, for the signed-in account.
class CloudSave : public Component {
 public:
  bool is_sandbox = false;
  std::string auth_public_key;  // Between a key fetch and the upload that it signs.
  static inline KestrinAPI::Endpoint endpoint;

  // The service's message (the copy's UTC date when there is one), or "user_id_invalid", "parse_error" or
  // "network_error".
  Pending<std::string> CheckCloudSaveInfo();
  // The reply text, or a text beginning "Upload Failed: ".
  Pending<std::string> SaveToCloud(std::string bytes);
  struct Download {
    bool failed = false;               // With the error "Failed".
    std::optional<std::string> bytes;  // None when no account is saved.
  };
  Pending<Download> LoadFromCloud();
  // The service's message, or "user id invalid", "Unexpected server response." or "Network error.".
  Pending<std::string> DeleteFromCloud();

  void OnCreate() override;

 private:
  // Takes over a renewed token from any reply.
  void TakeOverToken(const HttpReply& reply);
  Routine Upload(std::string bytes, Pending<std::string> result);
  std::optional<std::string> Bearer() const;
};

}  // namespace zav
