/*
 * Each recorded call becomes one line of text in a shared list, so a test can compare the order of
 * calls across all placements. Loading never calls a listener here: the test decides when a load
 * succeeds or fails by using the stored listener pointers. fromSdkThread joins its thread before
 * it returns, so the test and that thread do not touch the fake at the same time.
 */
#pragma once
// An ad SDK for tests: records every call the game makes, answers readiness from a set the
// test controls, and lets the test make listener calls from a thread of their own, as a real
// mediation SDK does.
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdk/AdSdk.h"

namespace ed::test {

class FakeAdSdk : public ed::sdk::AdSdk {
 public:
  // Arguments are appended after a space, as in "loadInterstitial i1". Tests compare these texts
  // exactly, so a change of wording here breaks them.
  std::vector<std::string> calls;
  // Showing an interstitial or a reward removes its name, so a test inserts it again before each
  // further show. Rendering a native advert leaves its name in place.
  std::set<std::string> ready;  // "interstitial", "reward", "native", "banner"
  bool european = false;
  int consent = 0;
  // Holds the settings of the latest call only, since each call overwrites them.
  ed::sdk::AdNetworkSettings networkSettings;
  ed::sdk::AdNativeLayout lastLayout;

  // The listeners are borrowed pointers, null until the code under test registers them. This one
  // arrives with initialize, the others through their own setters.
  ed::sdk::AdInitListener* init = nullptr;
  ed::sdk::AdBannerListener* banner = nullptr;
  ed::sdk::AdInterstitialListener* interstitial = nullptr;
  ed::sdk::AdRewardListener* reward = nullptr;
  ed::sdk::AdNativeListener* native = nullptr;

  // Runs F on a thread of its own and waits for it, as the SDK's thread would call.
  static void fromSdkThread(const std::function<void()>& f) { std::thread(f).join(); }

  // Matches the whole text and not a prefix, so a load has to be counted together with its id.
  int count(const std::string& call) const { return int(std::count(calls.begin(), calls.end(), call)); }

  void loadPlugins() override { calls.push_back("loadPlugins"); }
  void setChannel(const std::string& c) override { calls.push_back("setChannel " + c); }
  void setCustomMap(const std::map<std::string, std::string>& m) override {
    // Only the number of entries is recorded, not their keys or values.
    calls.push_back("setCustomMap " + std::to_string(m.size()));
  }
  void setDebugLog(bool on) override { calls.push_back(on ? "debug on" : "debug off"); }
  void initialize(const std::string& id, const std::string& key, ed::sdk::AdInitListener* l) override {
    init = l;
    calls.push_back("initialize " + id + " " + key);
  }
  bool isEuropeanTraffic() const override { return european; }
  int consentLevel() const override { return consent; }
  void showConsentDialog() override { calls.push_back("consent"); }

  void setBannerListener(ed::sdk::AdBannerListener* l) override { banner = l; }
  void loadBanner(const std::string& id, const ed::sdk::AdExtras& e) override {
    // The extras must hold the banner size under this key; the recorded text is then, for example,
    // "loadBanner b1 1280x180".
    calls.push_back("loadBanner " + id + " " + e.at(kBannerSizeKey));
  }
  void showBanner(const std::string& id, ed::sdk::BannerPosition p) override {
    calls.push_back(std::string("showBanner ") + (p == ed::sdk::BannerPosition::Top ? "top" : "bottom"));
  }
  // Recorded under a name of its own, so that a test can tell a repeated show from the first one,
  // which carries a position.
  void showBannerAgain(const std::string&) override { calls.push_back("showBannerAgain"); }
  void hideBanner(const std::string&) override { calls.push_back("hideBanner"); }

  void setInterstitialListener(ed::sdk::AdInterstitialListener* l) override { interstitial = l; }
  void loadInterstitial(const std::string& id, const ed::sdk::AdExtras&) override {
    calls.push_back("loadInterstitial " + id);
  }
  bool isInterstitialReady(const std::string&) const override { return ready.count("interstitial"); }
  void showInterstitial(const std::string& id) override {
    // A loaded advert can be shown once. After this the fake reports not ready until the test
    // inserts the name again.
    ready.erase("interstitial");
    calls.push_back("showInterstitial " + id);
  }

  void setRewardListener(ed::sdk::AdRewardListener* l) override { reward = l; }
  void setRewardNetworkSettings(const std::string&, const ed::sdk::AdNetworkSettings& s) override {
    networkSettings = s;
  }
  void setRewardCustomData(const std::string&, const std::map<std::string, std::string>& d) override {
    // Needs at least one entry, and records only the first in key order.
    calls.push_back("customData " + d.begin()->first + "=" + d.begin()->second);
  }
  void loadReward(const std::string& id, const ed::sdk::AdExtras&) override { calls.push_back("loadReward " + id); }
  bool isRewardReady(const std::string&) const override { return ready.count("reward"); }
  void showReward(const std::string& id, const ed::sdk::AdExtras&) override {
    ready.erase("reward");
    calls.push_back("showReward " + id);
  }
  void cleanReward(const std::string&) override { calls.push_back("cleanReward"); }

  void setNativeListener(ed::sdk::AdNativeListener* l) override { native = l; }
  void setNativeLocalExtras(const std::string&, const ed::sdk::AdExtras&) override {}
  void loadNative(const std::string& id, const ed::sdk::AdExtras&) override { calls.push_back("loadNative " + id); }
  bool isNativeReady(const std::string&) const override { return ready.count("native"); }
  int createNativeView(const ed::sdk::AdNativeLayout& layout) override {
    // Kept so that a test can check the computed positions. The view number is always 1, and the
    // calls that receive it ignore it.
    lastLayout = layout;
    return 1;
  }
  void renderNative(const std::string& id, int view) override { calls.push_back("renderNative " + id); }
  void clearNative(const std::string&, int) override { calls.push_back("clearNative"); }
};

}  // namespace ed::test
