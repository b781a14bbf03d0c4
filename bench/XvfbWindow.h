#pragma once
// What the window benchmarks stand on: an X server of their own (Xvfb, 1600×900, on a display
// it picks itself, so benchmarks and tests running side by side never share one) for the
// game's window, the game program built beside the benchmark started on it, and what /proc
// tells of a process.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/XvfbServer.h"

extern char** environ;

class XvfbWindow {
 public:
  XvfbWindow() = default;
  XvfbWindow(const XvfbWindow&) = delete;
  XvfbWindow& operator=(const XvfbWindow&) = delete;

  bool ok() const { return server_.ok(); }

  // Starts GAME (the eightdoors beside this benchmark unless named) with ARGS on this display,
  // with ENV ("NAME=value") added to its environment.
  pid_t startGame(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                  const std::string& game = beside()) const {
    std::vector<std::string> argv{game};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> environment{"DISPLAY=" + server_.display()};
    environment.insert(environment.end(), env.begin(), env.end());
    return spawn(argv, environment);
  }

  static std::string beside() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "eightdoors").string();
  }

  // Starts ARGS with ENV added to (or replacing in) this process's environment; -1 when it cannot.
  static pid_t spawn(std::vector<std::string> args, const std::vector<std::string>& env = {}) {
    std::vector<std::string> vars(env);
    for (char** e = environ; *e; ++e) {
      std::string var(*e);
      bool replaced = false;
      for (const std::string& v : env) replaced = replaced || var.substr(0, var.find('=') + 1) == v.substr(0, v.find('=') + 1);
      if (!replaced) vars.push_back(var);
    }
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    for (auto& v : vars) envp.push_back(v.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    pid_t pid = 0;
    return posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) == 0 ? pid : -1;
  }

  // User and system CPU seconds PID has used so far.
  static double cpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string f;
    double ticks = 0;
    for (int i = 3; fields >> f && i <= 15; ++i)
      if (i == 14 || i == 15) ticks += std::stod(f);
    return ticks / double(sysconf(_SC_CLK_TCK));
  }

  // A "NAME: N kB" figure of /proc/PID/FILE in MB; 0 when the process is gone.
  static double figureMb(pid_t pid, const std::string& file, const std::string& name) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    for (std::string line; std::getline(in, line);)
      if (line.rfind(name + ":", 0) == 0) return std::stod(line.substr(name.size() + 1)) / 1024;
    return 0;
  }
  static double peakResidentMb(pid_t pid) { return figureMb(pid, "status", "VmHWM"); }

 private:
  ed::test::XvfbServer server_;
};
