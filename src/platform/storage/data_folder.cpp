/*
 * Settles at construction where the player's files and pictures go, and gathers file problems for
 * the player to be told of later.
 */
#include "platform/storage/data_folder.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/assets/resources.h"
#include "platform/assets/text.h"
#include "platform/log/log.h"
#include "platform/storage/files.h"

namespace zav {
namespace {

// A variable that is set but empty counts as unset.
std::string Variable(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

std::string Home() { return Variable("HOME", "."); }

std::string UserPictures() {
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
  const std::string dirs =
      ReadWholeFile(Variable("XDG_CONFIG_HOME", Home() + "/.config") + "/user-dirs.dirs").value_or("");
  for (std::string_view line : Split(dirs, '\n')) {
    // With HOME as /home/user, the value "$HOME/Pictures" in quotes becomes /home/user/Pictures.
    if (line.starts_with(kKey))
      return ReplaceAll(ReplaceAll(line.substr(kKey.size()), "\"", ""), "$HOME", Home());
  }
  return Home() + "/Pictures";
}

}  // namespace

// path_ is declared before pictures_ and so is set first, as PathOf needs. Being absolute, it
// survives a change of working directory.
DataFolder::DataFolder(const std::string& chosen)
    : path_(std::filesystem::absolute(
          chosen.empty() ? Variable("XDG_DATA_HOME", Home() + "/.local/share") + "/zav" : chosen)),
      pictures_(chosen.empty() ? UserPictures() : PathOf("Pictures")) {
  if (!MakeFolders(path_) || access(path_.c_str(), W_OK | X_OK) != 0) {
    throw std::runtime_error("cannot write to the data folder " + path_);
  }
}

void DataFolder::ReportProblem(const std::string& text) {
  LogError("{}", text);
  // A repeated problem is logged again, but its text is kept once until TakeProblems.
  if (!std::ranges::count(problems_, text)) problems_.push_back(text);
}

}  // namespace zav
