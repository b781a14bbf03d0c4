#pragma once
// Whether the device can reach a network: some interface other than loopback is up and
// running with a routable address. The answer is cached for a second, because game code asks
// every frame and reading the interface table is a system call per interface.
#include <chrono>
#include <functional>
#include <optional>
#include <utility>

namespace ed {

class NetworkReachability {
 public:
  using Probe = std::function<bool()>;
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  NetworkReachability();

  bool reachable();

  // --offline: the device reports no network whatever the interfaces say.
  void setForcedOffline(bool offline) { forced_ = offline ? std::optional<bool>(false) : std::nullopt; }
  bool forcedOffline() const { return forced_ == false; }
  // --no-servers: the device reports a network whatever the interfaces say (the run's requests
  // never leave the program, so nothing depends on the machine it runs on).
  void setForcedOnline(bool online) { forced_ = online ? std::optional<bool>(true) : std::nullopt; }

  // Tests replace what is asked and how time passes.
  void setProbe(Probe probe);
  void setClock(Clock clock) { clock_ = std::move(clock); }

  // The real probe, over getifaddrs.
  static bool anyInterfaceUp();

 private:
  static constexpr std::chrono::seconds kRecheck{1};

  Probe probe_;
  Clock clock_;
  std::optional<bool> forced_;  // the answer whatever the interfaces say
  bool cached_ = false;
  std::optional<std::chrono::steady_clock::time_point> checkedAt_;
};

}  // namespace ed
