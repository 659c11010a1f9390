#pragma once

#include "platform/net/addresses.h"

namespace zav::IPManager {

enum class ADDRESSFAM { IPv4, IPv6 };

// The last address of that family that the system lists; empty if there is none.
inline std::string GetIP(ADDRESSFAM family) {
  const std::vector<std::string> addresses = InterfaceAddresses(family == ADDRESSFAM::IPv6);
  return addresses.empty() ? "" : addresses.back();
}

}  // namespace zav::IPManager
