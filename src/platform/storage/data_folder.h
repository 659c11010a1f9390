#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/system.h"

namespace zav {

// Where the player's files are kept.
class DataFolder : public System {
 public:
  // `chosen` overrides the user's XDG data folder. Throws if the folder cannot be made or written.
  explicit DataFolder(const std::string& chosen);

  const std::string& path() const { return path_; }
  std::string PathOf(std::string_view name) const { return path_ + "/" + std::string(name); }
  // The user's pictures folder; inside the data folder if that was chosen.
  const std::string& pictures() const { return pictures_; }

  // Logs a file that could not be read or written, and keeps the line until the player has been told.
  void ReportProblem(const std::string& text);
  std::vector<std::string> TakeProblems() { return std::exchange(problems_, {}); }

 private:
  std::string path_;
  std::string pictures_;
  std::vector<std::string> problems_;
};

}  // namespace zav
