#pragma once

#include <string_view>

namespace zav {

class ApiRequest;

// Whether `signature` (Base64 of HMAC-SHA256) signs `text` with one of the keys handed out in the last
// minute and not spent, and (when `timed`) the request's "timestamp" is within five minutes of now. The key
// that fits is spent, so that a replay finds none.
bool SpendSigningKey(const ApiRequest& request, std::string_view text, std::string_view signature,
                     bool timed = true);

}  // namespace zav
