/*
 * Turns a bad List index into an out_of_range error naming index and size.
 */
#include "platform/assets/list.h"

#include <fmt/core.h>

#include <stdexcept>

namespace zav {

void ThrowBadIndex(long index, size_t size) {
  throw std::out_of_range(fmt::format("index {} is outside a list of {}", index, size));
}

}  // namespace zav
