#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace zav {

enum class LogLevel { kInfo, kWarning, kError };

// Writes one line to stderr and hands it to every listener. Safe from any thread.
void WriteLog(LogLevel level, const std::string& text);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kInfo, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kWarning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kError, fmt::vformat(format, fmt::make_format_args(args...)));
}

// Hears every line for as long as it lives. It is called on the thread that wrote the line, never on
// two threads at once.
class LogListener {
 public:
  using Handler = std::function<void(LogLevel level, const std::string& text)>;
  explicit LogListener(Handler handler);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  Handler handler_;
};

}  // namespace zav
