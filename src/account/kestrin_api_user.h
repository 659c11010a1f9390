#pragma once

#include <string>

namespace zav {

struct SignedInUser {
  bool isLoggedIn = false;
  int id = 0;
  std::string nickname;  // Empty while nobody is signed in.
};

// The online account. There is no service to sign in to, so the player stays signed out.
class KestrinAPI_User {
 public:
  static inline SignedInUser user;
};

}  // namespace zav
