#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "drive/player.h"
#include "platform/assets/parse.h"

namespace zav::drive {

// What `note` has kept, by name, for the rest of the launch.
extern std::map<std::string, std::string> notes;

// The words after a command's name, taken from the left.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

  bool empty() const { return next_ == words_.size(); }
  template <class T = std::string>
  T Take() {
    if (empty()) throw std::invalid_argument("an argument is missing");
    T value{};
    Parse(words_[next_++], value);
    return value;
  }
  // The next word, left in place; empty at the end.
  std::string Peek() const { return empty() ? std::string() : words_[next_]; }
  template <class T>
  T TakeOr(T fallback) {
    return empty() ? fallback : Take<T>();
  }
  // The next word, which must be among these blank-separated ones.
  std::string TakeOneOf(std::string_view choices) {
    return NameAtIndex(choices, IndexOfName(choices, Take()));
  }

 private:
  std::vector<std::string> words_;
  size_t next_ = 1;
};

struct Command {
  std::string usage;  // Begins with its name.
  std::string meaning;
  std::function<void(Player&, Arguments&)> run;
};

// Each file of commands hands in its table while the program starts.
bool AddCommands(std::initializer_list<Command> commands);
// Throws Failure.
void RunCommand(Player& player, const std::vector<std::string>& words);
std::string CommandHelp();

}  // namespace zav::drive
