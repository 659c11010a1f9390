/*
 * Turns the client's Host header into an address, replacing an empty, overlong or oddly punctuated
 * one with 127.0.0.1.
 */
#include "services/mods/request_address.h"

#include <httplib.h>

namespace zav {

std::string AddressOf(const httplib::Request& request) {
  std::string host = request.get_header_value("Host");
  if (host.empty() || host.size() > 255 || host.find_first_of("/\\ \r\n\"'<>") != host.npos)
    host = "127.0.0.1";
  return "http://" + host;
}

}  // namespace zav
