/*
 * Runs a child process with one end of a socket pair as its standard input; the parent writes to
 * the other. The exit status is collected once by Reap and kept in succeeded_, which Poll reads
 * without blocking and Wait blocks for.
 */
#include "platform/device/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "platform/assets/text.h"

namespace zav {

std::unique_ptr<Program> Program::Start(const std::vector<std::string>& arguments) {
  // A socket, unlike a pipe, can be written without a signal when its reader has gone.
  int ends[2];
  // Both ends close on exec, so the child keeps just the copy on its standard input. If it
  // inherited ends[1] too, it would never see its input end.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return nullptr;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
  for (const int output : {STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&actions, output, "/dev/null", O_WRONLY, 0);
  }
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  pid_t id = 0;
  const bool started = posix_spawnp(&id, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(ends[0]);
  if (!started) close(ends[1]);
  return std::unique_ptr<Program>(started ? new Program(id, ends[1]) : nullptr);
}

bool Program::IsInstalled(const std::string& name) {
  // A bare name is tried in each PATH folder: with "/usr/bin:/bin", "ls" becomes "/usr/bin/ls",
  // whose slash stops the recursion there.
  if (name.find('/') != name.npos) return access(name.c_str(), X_OK) == 0;
  const char* path = std::getenv("PATH");
  return !name.empty() && std::ranges::any_of(Split(path ? path : "", ':'), [&](std::string_view folder) {
    return IsInstalled(std::string(folder) + "/" + name);
  });
}

Program::~Program() { Wait(); }

bool Program::Feed(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = send(input_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno != EINTR) return false;
    bytes.remove_prefix(std::max<ssize_t>(sent, 0));
  }
  return true;
}

void Program::EndInput() {
  if (input_ >= 0) close(std::exchange(input_, -1));
}

std::optional<bool> Program::Poll() {
  Reap(WNOHANG);
  return succeeded_;
}

bool Program::Wait() {
  // A child that reads to the end of its input would otherwise never exit.
  EndInput();
  while (!succeeded_) Reap(0);
  return *succeeded_;
}

void Program::Reap(int options) {
  if (succeeded_) return;
  // Stays -1 if waitpid fails, which then counts as no success; an interrupted call leaves
  // succeeded_ empty for another try.
  int status = -1;
  const pid_t ended = waitpid(id_, &status, options);
  if (ended == id_ || (ended < 0 && errno != EINTR)) succeeded_ = status == 0;
}

}  // namespace zav
