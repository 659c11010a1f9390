/*
 * Counts what log listeners hear while four threads write at once, including a line that a
 * listener writes itself.
 */
#include "platform/log/log.h"

#include <gtest/gtest.h>

#include <map>
#include <thread>

namespace zav {
namespace {

TEST(LogTest, ListenersHearEveryLineFromEveryThreadOneAtATime) {
  std::map<LogLevel, int> heard;
  int inside = 0, crowded = 0;
  {
    const LogListener counter([&](LogLevel level, const std::string&) {
      // The counters have no lock of their own and rely on calls that never overlap; crowded would
      // count any that did.
      crowded += ++inside > 1;
      ++heard[level];
      --inside;
    });
    const LogListener answerer([](LogLevel, const std::string& text) {
      if (text == "answer me") LogInfo("answered");  // A listener may write, too.
    });
    std::vector<std::thread> writers;
    for (int i = 0; i < 4; ++i) {
      writers.emplace_back([] {
        for (int line = 0; line < 25; ++line) line % 5 ? LogWarning("w{}", line) : LogError("e{}", line);
      });
    }
    for (std::thread& writer : writers) writer.join();
    LogInfo("answer me");
  }
  LogInfo("nobody hears this");
  EXPECT_EQ(heard[LogLevel::kWarning], 80);
  EXPECT_EQ(heard[LogLevel::kError], 20);
  // These are the question and its answer; the later line finds both listeners gone.
  EXPECT_EQ(heard[LogLevel::kInfo], 2);
  EXPECT_EQ(crowded, 0);
}

}  // namespace
}  // namespace zav
