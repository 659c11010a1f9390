#pragma once

#include <string>

namespace httplib {
struct Request;
}

namespace zav {

// "http://" and the host that the client reached the service at, for addresses in replies.
std::string AddressOf(const httplib::Request& request);

}  // namespace zav
