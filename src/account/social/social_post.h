#pragma once

#include <functional>
#include <string>

#include "account/service/web_client.h"

namespace zav {

// How the account client reads the reply of one social action: the log lines for a request that got no
// answer and for a reply that does not read, and the word for a reply of status "success".
struct SocialAction {
  const char* no_answer;
  const char* unreadable;
  std::function<std::string(const std::string& body, const std::string& message)> success;
};

// Posts the form with the saved token; the word is "Network Error", "Parse Error", the success word, or
// "Error: " followed by the service's message.
Pending<std::string> SocialPost(Component& owner, HttpFields form, SocialAction action);

}  // namespace zav
