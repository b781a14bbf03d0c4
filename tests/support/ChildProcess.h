#pragma once
// Runs a program by its argument list, with no shell between: nothing in an argument (a path,
// a window id, another command's output) can change what runs. Its standard output is handed
// back; its error output goes nowhere, so an error message is never taken for an answer.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace ed::test {

class ChildProcess {
 public:
  struct Result {
    bool started = false;
    int status = -1;  // exit status; -1 when it did not start or was killed by a signal
    std::string output;
    bool succeeded() const { return started && status == 0; }
  };

  // Whether PROGRAM is on the PATH.
  static bool installed(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    for (size_t at = 0; at <= dirs.size();) {
      size_t end = dirs.find(':', at);
      if (end == std::string::npos) end = dirs.size();
      std::string file = dirs.substr(at, end - at) + "/" + program;
      if (end > at && ::access(file.c_str(), X_OK) == 0) return true;
      at = end + 1;
    }
    return false;
  }

  // Starts ARGS[0] (found on the PATH) and waits for it to end.
  static Result run(std::vector<std::string> args) {
    Result result;
    int out[2];
    if (args.empty() || ::pipe2(out, O_CLOEXEC) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    result.started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (result.started) {
      char buffer[256];
      for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) != 0;)
        if (n > 0) result.output.append(buffer, size_t(n));
        else if (errno != EINTR) break;
      int status = 0;
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
      if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    }
    ::close(out[0]);
    return result;
  }
};

}  // namespace ed::test
