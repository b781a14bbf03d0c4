#pragma once
// An X server of its own for one test or benchmark. Xvfb chooses a display number no other
// server holds and writes it down once it takes connections (-displayfd), so two runs started
// side by side never share a display, and nobody talks to a server that is still starting.
// (Choosing a free number ourselves and starting Xvfb on it races with every other run doing
// the same: the loser's server fails, and the loser goes on with the winner's.)
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

extern char** environ;

namespace ed::test {

class XvfbServer {
 public:
  // Starts Xvfb with one screen of SCREEN ("WIDTHxHEIGHTxDEPTH") and waits up to TIMEOUT for it.
  explicit XvfbServer(const std::string& screen = "1600x900x24", std::chrono::seconds timeout = std::chrono::seconds(60)) {
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) {
      error_ = "no pipe for Xvfb";
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ready[1], kReadyFd);  // dup2 leaves the copy open in Xvfb
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = {"Xvfb", "-displayfd", std::to_string(kReadyFd), "-screen", "0", screen, "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) {
      pid_ = 0;
      error_ = "Xvfb is not installed";
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(ready[1]);
    if (pid_ > 0) readDisplay(ready[0], timeout);
    ::close(ready[0]);
  }
  ~XvfbServer() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  bool ok() const { return !display_.empty(); }
  // ":N", for DISPLAY.
  const std::string& display() const { return display_; }
  // Why there is no display.
  const std::string& error() const { return error_; }

 private:
  static constexpr int kReadyFd = 3;

  // Xvfb writes the number and a newline when it is ready; it closes its end if it fails.
  void readDisplay(int fd, std::chrono::seconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string number;
    while (number.find('\n') == std::string::npos) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd p{fd, POLLIN, 0};
      int n = left.count() > 0 ? ::poll(&p, 1, int(left.count())) : 0;
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        error_ = "Xvfb did not start within " + std::to_string(timeout.count()) + " s";
        return;
      }
      char buffer[16];
      ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got <= 0) {
        error_ = "Xvfb stopped before it took connections";
        return;
      }
      number.append(buffer, size_t(got));
    }
    number.resize(number.find('\n'));
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
      error_ = "Xvfb named no display: " + number;
      return;
    }
    display_ = ":" + number;
  }

  pid_t pid_ = 0;
  std::string display_;
  std::string error_;
};

}  // namespace ed::test
