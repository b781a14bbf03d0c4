#pragma once
// The ad-mediation SDK stand-in. Loads finish after a delay and fill at a configurable rate;
// every listener call is made from the SDK's own thread, as real mediation SDKs do, so the
// game's side must carry them over to the main thread itself. A build without threads (the
// browser) delivers them from poll() on the main thread instead, once they are due. Adverts are
// drawn by an AdPresenter as a clearly labelled test advert.
//
// Ownership: the SDK owns its presenter and its thread. Destroying it stops the thread; events
// not yet delivered are dropped.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdk/AdPresenter.h"
#include "engine/sdk/AdSdk.h"
#include "engine/sdk/AdSimulationSettings.h"

namespace ed {
class World;
}

namespace ed::sdk {

class SimulatedAdSdk : public AdSdk {
 public:
  enum class Delivery { SdkThread, MainThread };

  explicit SimulatedAdSdk(AdSimulationSettings settings, std::unique_ptr<AdPresenter> presenter = nullptr,
                          Delivery delivery = Delivery::SdkThread);
  ~SimulatedAdSdk() override;

  // Makes SDK the ad SDK of WORLD, polled before every update.
  static SimulatedAdSdk& attach(World& world, std::shared_ptr<SimulatedAdSdk> sdk);

  // Main thread, once per frame: draws the banners whose loads finished since the last frame,
  // and with Delivery::MainThread makes the listener calls that were due when it was called.
  void poll();

  const AdSimulationSettings& settings() const { return settings_; }
  // What the game handed over, for the developer's eyes (and tests).
  std::string channel() const;
  AdNetworkSettings rewardNetworkSettings(const std::string& id) const;

  void loadPlugins() override;
  void setChannel(const std::string& channel) override;
  void setCustomMap(const std::map<std::string, std::string>& custom) override;
  void setDebugLog(bool on) override;
  void initialize(const std::string& appId, const std::string& appKey, AdInitListener* listener) override;
  bool isEuropeanTraffic() const override { return settings_.europeanTraffic; }
  int consentLevel() const override { return settings_.consentLevel; }
  void showConsentDialog() override;

  void setBannerListener(AdBannerListener* listener) override;
  void loadBanner(const std::string& id, const AdExtras& extras) override;
  void showBanner(const std::string& id, BannerPosition position) override;
  void showBannerAgain(const std::string& id) override;
  void hideBanner(const std::string& id) override;

  void setInterstitialListener(AdInterstitialListener* listener) override;
  void loadInterstitial(const std::string& id, const AdExtras& extras) override;
  bool isInterstitialReady(const std::string& id) const override;
  void showInterstitial(const std::string& id) override;

  void setRewardListener(AdRewardListener* listener) override;
  void setRewardNetworkSettings(const std::string& id, const AdNetworkSettings& settings) override;
  void setRewardCustomData(const std::string& id, const std::map<std::string, std::string>& data) override;
  void loadReward(const std::string& id, const AdExtras& extras) override;
  bool isRewardReady(const std::string& id) const override;
  void showReward(const std::string& id, const AdExtras& extras) override;
  void cleanReward(const std::string& id) override;

  void setNativeListener(AdNativeListener* listener) override;
  void setNativeLocalExtras(const std::string& id, const AdExtras& extras) override;
  void loadNative(const std::string& id, const AdExtras& extras) override;
  bool isNativeReady(const std::string& id) const override;
  int createNativeView(const AdNativeLayout& layout) override;
  void renderNative(const std::string& id, int view) override;
  void clearNative(const std::string& id, int view) override;

 private:
  using Clock = std::chrono::steady_clock;
  enum class Kind { Banner, Interstitial, Reward, Native };
  enum class InitState { NotAsked, Pending, Done, Failed };
  struct Placement {
    bool loading = false;
    bool ready = false;
  };
  struct Banner {
    std::string id;
    BannerPosition position = BannerPosition::Bottom;
    int width = 0;
    int height = 0;
    bool wanted = false;  // asked to show, drawn once loaded
    bool drawn = false;
  };
  using LoadDone = std::function<void(bool filled, const std::string& code, const std::string& message)>;

  void post(double delaySeconds, std::function<void()> event);
  void run();
  void deliverDue();
  std::function<void()> takeDue(Clock::time_point now);  // caller holds mutex_
  void load(Kind kind, const std::string& id, LoadDone done);
  bool ready(Kind kind, const std::string& id) const;
  bool takeReady(Kind kind, const std::string& id);
  void debug(const std::string& line) const;
  void drawBannerIfWanted();

  template <class L>
  L* listener(L* const& slot) const {
    std::lock_guard lock(mutex_);
    return slot;
  }

  const AdSimulationSettings settings_;
  std::unique_ptr<AdPresenter> presenter_;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::multimap<Clock::time_point, std::function<void()>> events_;  // equal times keep their order
  bool stopping_ = false;
  std::mt19937_64 random_;
  InitState init_ = InitState::NotAsked;
  Clock::time_point initDoneAt_{};
  std::atomic<bool> debugLog_{true};
  std::string channel_;
  std::map<std::string, AdNetworkSettings> rewardNetworks_;
  std::map<std::pair<Kind, std::string>, Placement> placements_;
  Banner banner_;
  bool bannerNeedsDrawing_ = false;
  std::map<int, AdNativeLayout> nativeViews_;
  AdInitListener* initListener_ = nullptr;
  AdBannerListener* bannerListener_ = nullptr;
  AdInterstitialListener* interstitialListener_ = nullptr;
  AdRewardListener* rewardListener_ = nullptr;
  AdNativeListener* nativeListener_ = nullptr;
  const Delivery delivery_;
  std::thread thread_;  // last: it starts after everything above exists
};

}  // namespace ed::sdk
