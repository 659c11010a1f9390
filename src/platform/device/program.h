#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zav {

// An outside program, started with an argument list and never through a shell. Its output is dropped.
class Program {
 public:
  // The first argument is its name or path. Null if it cannot be started.
  static std::unique_ptr<Program> Start(const std::vector<std::string>& arguments);
  static bool IsInstalled(const std::string& name);
  // Ends its input and waits for it.
  ~Program();

  // Writes to its standard input. False if it no longer reads.
  bool Feed(std::string_view bytes);
  void EndInput();
  // Nothing while it runs; then whether it succeeded.
  std::optional<bool> Poll();
  bool Wait();

 private:
  Program(int id, int input) : id_(id), input_(input) {}
  void Reap(int options);

  int id_;
  int input_;
  std::optional<bool> succeeded_;
};

}  // namespace zav
