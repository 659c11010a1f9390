/*
 * Sends each line to stderr and then to the registered listeners, all under one lock. Listeners
 * register and leave under the same lock, so one cannot vanish while another thread is calling it.
 */
#include "platform/log/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace zav {
namespace {

// Recursive, because a listener may itself write a line.
std::recursive_mutex mutex;
// Points into the living LogListener objects, which is why those cannot be copied and remove
// themselves when destroyed.
std::vector<const LogListener::Handler*> handlers;

const char* Prefix(LogLevel level) {
  return level == LogLevel::kError ? "error: " : level == LogLevel::kWarning ? "warning: " : "";
}

}  // namespace

void WriteLog(LogLevel level, const std::string& text) {
  const std::scoped_lock lock(mutex);
  std::fprintf(stderr, "%s%s\n", Prefix(level), text.c_str());
  // Goes by index because a handler may create a listener, and the growing vector would invalidate
  // iterators. The new listener hears this line too.
  for (size_t i = 0; i < handlers.size(); ++i) (*handlers[i])(level, text);
}

LogListener::LogListener(Handler handler) : handler_(std::move(handler)) {
  const std::scoped_lock lock(mutex);
  handlers.push_back(&handler_);
}

LogListener::~LogListener() {
  const std::scoped_lock lock(mutex);
  std::erase(handlers, &handler_);
}

}  // namespace zav
