/*
 * Decides whether the device has a network, by asking a replaceable probe at most once per recheck
 * interval unless an answer is forced. The default probe walks the system's interface list, or
 * asks the browser when built for a web page.
 */
#include "engine/device/NetworkReachability.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#endif

#include <cstdint>

namespace ed {
namespace {

#ifndef __EMSCRIPTEN__

// Link-local addresses come up on any running interface, with or without a network behind it.
bool routable(const sockaddr* address) {
  if (address->sa_family == AF_INET) {
    uint32_t ip = ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
    return (ip >> 16) != 0xA9FE;  // 169.254/16
  }
  if (address->sa_family == AF_INET6) {
    const in6_addr& ip = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    return !IN6_IS_ADDR_LINKLOCAL(&ip) && !IN6_IS_ADDR_LOOPBACK(&ip);
  }
  // Entries of other families carry no IP address and prove no connection.
  return false;
}
#endif

}  // namespace

NetworkReachability::NetworkReachability()
    : probe_(&NetworkReachability::anyInterfaceUp), clock_(&std::chrono::steady_clock::now) {}

bool NetworkReachability::reachable() {
  // A forced answer leaves the cache and its time untouched.
  if (forced_) return *forced_;
  auto now = clock_();
  // After a check at 10.0 s, a call at 10.9 s reuses the answer and one at 11.0 s probes again.
  if (!checkedAt_ || now - *checkedAt_ >= kRecheck) {
    cached_ = probe_();
    checkedAt_ = now;
  }
  return cached_;
}

void NetworkReachability::setProbe(Probe probe) {
  probe_ = std::move(probe);
  // Forgets the time of the last check, so the next unforced call asks the new probe instead of
  // returning the old one's answer.
  checkedAt_.reset();
}

#ifdef __EMSCRIPTEN__
// A page sees no interfaces; the browser says whether it is on a network at all.
bool NetworkReachability::anyInterfaceUp() { return emscripten_run_script_int("typeof navigator == 'undefined' || navigator.onLine ? 1 : 0") != 0; }
#else
bool NetworkReachability::anyInterfaceUp() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
    bool running = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK);
    // ifa_addr can be null for an interface without an address, so it is tested before routable
    // reads the family.
    up = running && i->ifa_addr && routable(i->ifa_addr);
  }
  freeifaddrs(list);
  return up;
}

#endif

}  // namespace ed
