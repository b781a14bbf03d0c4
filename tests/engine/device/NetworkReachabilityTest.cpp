/*
 * Checks when the network answer is asked for afresh, what overrides it, and that the built-in
 * probe works. A hand-moved clock makes the caching exact.
 */
#include "engine/device/NetworkReachability.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(NetworkReachability, AsksTheInterfacesAtMostOnceASecond) {
  ed::NetworkReachability network;
  auto now = std::chrono::steady_clock::time_point{};
  bool up = true;
  int probes = 0;
  network.setClock([&] { return now; });
  network.setProbe([&] {
    ++probes;
    return up;
  });

  EXPECT_TRUE(network.reachable());
  up = false;
  // At 999 ms the old answer stands although the probe would now say false; one more millisecond
  // completes the second and triggers probe number two.
  now += 999ms;
  EXPECT_TRUE(network.reachable());  // still the cached answer
  EXPECT_EQ(probes, 1);
  now += 1ms;
  EXPECT_FALSE(network.reachable());
  EXPECT_EQ(probes, 2);
}

TEST(NetworkReachability, ForcedOfflineWinsOverTheInterfaces) {
  ed::NetworkReachability network;
  network.setProbe([] { return true; });
  network.setForcedOffline(true);
  EXPECT_FALSE(network.reachable());
  network.setForcedOffline(false);
  EXPECT_TRUE(network.reachable());
}

TEST(NetworkReachability, TheRealProbeAnswersWithoutFailing) {
  ed::NetworkReachability network;
  bool answer = network.reachable();
  // Compared with a direct query because the right answer depends on the machine.
  EXPECT_EQ(answer, ed::NetworkReachability::anyInterfaceUp());
}
