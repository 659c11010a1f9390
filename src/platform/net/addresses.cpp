/*
 * Collects this machine's interface addresses of one family as numeric text, by walking the linked
 * list that getifaddrs allocates.
 */
#include "platform/net/addresses.h"

#include <ifaddrs.h>
#include <netdb.h>

namespace zav {

std::vector<std::string> InterfaceAddresses(bool ipv6) {
  std::vector<std::string> addresses;
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return addresses;
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // An interface can have no address, so the pointer is tested before its family is read.
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != (ipv6 ? AF_INET6 : AF_INET)) continue;
    char text[NI_MAXHOST];
    const socklen_t size = ipv6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    if (getnameinfo(entry->ifa_addr, size, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0)
      addresses.push_back(text);
  }
  freeifaddrs(first);
  return addresses;
}

}  // namespace zav
