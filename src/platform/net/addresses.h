#pragma once

#include <string>
#include <vector>

namespace zav {

// The unicast addresses of all network interfaces, in the system's order.
std::vector<std::string> InterfaceAddresses(bool ipv6);

}  // namespace zav
