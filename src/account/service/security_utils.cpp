#include "account/service/security_utils.h"

#include "platform/storage/base64.h"
#include "platform/storage/digests.h"

namespace zav::KestrinAPI::SecurityUtils {

std::string GenerateHMAC(std::string_view data, std::string_view key) {
  return EncodeBase64(HmacSha256(data, key));
}

}  // namespace zav::KestrinAPI::SecurityUtils
