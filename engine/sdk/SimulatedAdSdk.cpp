#include "engine/sdk/SimulatedAdSdk.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace ed::sdk {

namespace {

bool isLowerHex(const std::string& s, size_t length) {
  return s.size() == length &&
         std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

SimulatedAdSdk::SimulatedAdSdk(AdSimulationSettings settings, std::unique_ptr<AdPresenter> presenter,
                               Delivery delivery)
    : settings_(settings),
      presenter_(std::move(presenter)),
      random_(settings.seed ? settings.seed : std::random_device{}()),
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
      delivery_(Delivery::MainThread) {  // a build without threads has only the main one
  (void)delivery;
#else
      delivery_(delivery) {
#endif
  if (delivery_ == Delivery::SdkThread) thread_ = std::thread([this] { run(); });
}

SimulatedAdSdk::~SimulatedAdSdk() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();  // the thread only ever waits on wake_, so this returns at once
}

SimulatedAdSdk& SimulatedAdSdk::attach(World& world, std::shared_ptr<SimulatedAdSdk> sdk) {
  SimulatedAdSdk* raw = sdk.get();
  world.setService<AdSdk>(std::move(sdk));
  world.addFrameHook(FramePhase::BeforeUpdate, [raw] { raw->poll(); });
  return *raw;
}

// ---- the SDK's thread

void SimulatedAdSdk::post(double delaySeconds, std::function<void()> event) {
  auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(delaySeconds));
  {
    std::lock_guard lock(mutex_);
    events_.emplace(due, std::move(event));
  }
  wake_.notify_all();
}

std::function<void()> SimulatedAdSdk::takeDue(Clock::time_point now) {
  if (events_.empty() || events_.begin()->first > now) return {};
  auto event = std::move(events_.begin()->second);
  events_.erase(events_.begin());
  return event;
}

void SimulatedAdSdk::run() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (events_.empty()) {
      wake_.wait(lock);
      continue;
    }
    auto event = takeDue(Clock::now());
    if (!event) {
      wake_.wait_until(lock, events_.begin()->first);
      continue;
    }
    lock.unlock();
    event();
    lock.lock();
  }
}

// Only what was due when the poll began: an event that posts another at once (an impression
// after a show) hands it to the next frame, so a poll always ends.
void SimulatedAdSdk::deliverDue() {
  auto now = Clock::now();
  for (;;) {
    std::function<void()> event;
    {
      std::lock_guard lock(mutex_);
      event = takeDue(now);
    }
    if (!event) return;
    event();
  }
}

void SimulatedAdSdk::debug(const std::string& line) const {
  if (debugLog_) Log::info("[ad sdk] " + line);
}

// ---- start-up

void SimulatedAdSdk::loadPlugins() { debug("plugins loaded"); }

void SimulatedAdSdk::setChannel(const std::string& channel) {
  std::lock_guard lock(mutex_);
  channel_ = channel;
}

std::string SimulatedAdSdk::channel() const {
  std::lock_guard lock(mutex_);
  return channel_;
}

void SimulatedAdSdk::setCustomMap(const std::map<std::string, std::string>& custom) {
  debug("custom map of " + std::to_string(custom.size()) + " entries");
}

void SimulatedAdSdk::setDebugLog(bool on) { debugLog_ = on; }

void SimulatedAdSdk::initialize(const std::string& appId, const std::string& appKey, AdInitListener* l) {
  {
    std::lock_guard lock(mutex_);
    init_ = InitState::Pending;
    initListener_ = l;
    initDoneAt_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double>(settings_.initDelaySeconds));
  }
  bool valid = isLowerHex(appId, 14) && isLowerHex(appKey, 32);
  post(settings_.initDelaySeconds, [this, valid] {
    {
      std::lock_guard lock(mutex_);
      init_ = valid ? InitState::Done : InitState::Failed;
    }
    auto* to = listener(initListener_);
    if (!to) return;
    if (valid)
      to->initSuccess();
    else
      to->initFail("app id or app key is malformed");
  });
}

void SimulatedAdSdk::showConsentDialog() { debug("consent dialog shown"); }

// ---- loading, shared by every placement kind

void SimulatedAdSdk::load(Kind kind, const std::string& id, LoadDone done) {
  if (id.empty()) {
    post(0, [done] { done(false, "1000", "placement id is empty"); });
    return;
  }
  double delay = settings_.loadDelaySeconds;
  {
    std::lock_guard lock(mutex_);
    auto& p = placements_[{kind, id}];
    if (p.loading) return;  // one load at a time per placement; the first one reports
    p.loading = true;
    // Loads asked for during start-up finish after it, as a real SDK queues them.
    if (init_ == InitState::Pending)
      delay = std::max(delay, std::chrono::duration<double>(initDoneAt_ - Clock::now()).count());
  }
  post(delay, [this, kind, id, done] {
    bool filled = false;
    std::string code, message;
    {
      std::lock_guard lock(mutex_);
      auto& p = placements_[{kind, id}];
      p.loading = false;
      if (init_ != InitState::Done) {
        code = "1002";
        message = "SDK not initialised";
      } else {
        filled = p.ready || std::uniform_real_distribution<double>(0, 1)(random_) < settings_.fillRate;
        p.ready = filled;
        if (!filled) code = "1001", message = "no fill";
      }
    }
    debug("load " + id + (filled ? " filled" : " failed: " + message));
    done(filled, code, message);
  });
}

bool SimulatedAdSdk::ready(Kind kind, const std::string& id) const {
  std::lock_guard lock(mutex_);
  auto it = placements_.find({kind, id});
  return it != placements_.end() && it->second.ready;
}

bool SimulatedAdSdk::takeReady(Kind kind, const std::string& id) {
  std::lock_guard lock(mutex_);
  auto it = placements_.find({kind, id});
  if (it == placements_.end() || !it->second.ready) return false;
  it->second.ready = false;
  return true;
}

// ---- banner

void SimulatedAdSdk::setBannerListener(AdBannerListener* l) {
  std::lock_guard lock(mutex_);
  bannerListener_ = l;
}

void SimulatedAdSdk::loadBanner(const std::string& id, const AdExtras& extras) {
  int width = 0, height = 0;
  if (auto it = extras.find(kBannerSizeKey); it != extras.end())
    std::sscanf(it->second.c_str(), "%dx%d", &width, &height);
  {
    std::lock_guard lock(mutex_);
    banner_.id = id;
    banner_.width = width;
    banner_.height = height;
  }
  load(Kind::Banner, id, [this, id](bool filled, const std::string& code, const std::string& message) {
    if (filled) {
      std::lock_guard lock(mutex_);
      if (banner_.id == id && banner_.wanted && !banner_.drawn) bannerNeedsDrawing_ = true;
    }
    auto* l = listener(bannerListener_);
    if (!l) return;
    if (filled)
      l->onAdLoad(id);
    else
      l->onAdLoadFail(id, code, message);
  });
}

void SimulatedAdSdk::showBanner(const std::string& id, BannerPosition position) {
  bool loaded = ready(Kind::Banner, id);
  {
    std::lock_guard lock(mutex_);
    banner_.id = id;
    banner_.position = position;
    banner_.wanted = true;
    if (loaded) bannerNeedsDrawing_ = true;
  }
  drawBannerIfWanted();
}

void SimulatedAdSdk::showBannerAgain(const std::string& id) {
  BannerPosition position;
  {
    std::lock_guard lock(mutex_);
    position = banner_.position;
  }
  showBanner(id, position);
}

void SimulatedAdSdk::hideBanner(const std::string& id) {
  {
    std::lock_guard lock(mutex_);
    banner_.wanted = false;
    banner_.drawn = false;
    bannerNeedsDrawing_ = false;
  }
  if (presenter_) presenter_->hideBanner();
}

void SimulatedAdSdk::poll() {
  if (delivery_ == Delivery::MainThread) deliverDue();
  drawBannerIfWanted();
}

void SimulatedAdSdk::drawBannerIfWanted() {
  Banner b;
  {
    std::lock_guard lock(mutex_);
    if (!bannerNeedsDrawing_ || !banner_.wanted) return;
    bannerNeedsDrawing_ = false;
    banner_.drawn = true;
    b = banner_;
  }
  if (presenter_) presenter_->showBanner(b.id, b.position, b.width, b.height);
  post(0, [this, id = b.id] {
    if (auto* l = listener(bannerListener_)) l->onAdImpress(id);
  });
}

// ---- interstitial

void SimulatedAdSdk::setInterstitialListener(AdInterstitialListener* l) {
  std::lock_guard lock(mutex_);
  interstitialListener_ = l;
}

void SimulatedAdSdk::loadInterstitial(const std::string& id, const AdExtras&) {
  load(Kind::Interstitial, id, [this, id](bool filled, const std::string& code, const std::string& message) {
    auto* l = listener(interstitialListener_);
    if (!l) return;
    if (filled)
      l->onInterstitialAdLoad(id);
    else
      l->onInterstitialAdLoadFail(id, code, message);
  });
}

bool SimulatedAdSdk::isInterstitialReady(const std::string& id) const { return ready(Kind::Interstitial, id); }

void SimulatedAdSdk::showInterstitial(const std::string& id) {
  if (!presenter_ || !takeReady(Kind::Interstitial, id)) {
    post(0, [this, id] {
      if (auto* l = listener(interstitialListener_)) l->onInterstitialAdFailedToShow(id);
    });
    return;
  }
  AdPresenter::FullScreenAd ad;
  ad.kind = "Interstitial";
  ad.placementId = id;
  ad.onClicked = [this, id] {
    post(0, [this, id] {
      if (auto* l = listener(interstitialListener_)) l->onInterstitialAdClick(id);
    });
  };
  ad.onClosed = [this, id](bool) {
    post(0, [this, id] {
      if (auto* l = listener(interstitialListener_)) l->onInterstitialAdClose(id);
    });
  };
  presenter_->showFullScreen(std::move(ad));
  post(0, [this, id] {
    if (auto* l = listener(interstitialListener_)) l->onInterstitialAdShow(id);
  });
}

// ---- rewarded video

void SimulatedAdSdk::setRewardListener(AdRewardListener* l) {
  std::lock_guard lock(mutex_);
  rewardListener_ = l;
}

void SimulatedAdSdk::setRewardNetworkSettings(const std::string& id, const AdNetworkSettings& settings) {
  std::lock_guard lock(mutex_);
  rewardNetworks_[id] = settings;
}

AdNetworkSettings SimulatedAdSdk::rewardNetworkSettings(const std::string& id) const {
  std::lock_guard lock(mutex_);
  auto it = rewardNetworks_.find(id);
  return it == rewardNetworks_.end() ? AdNetworkSettings{} : it->second;
}

void SimulatedAdSdk::setRewardCustomData(const std::string& id, const std::map<std::string, std::string>& data) {
  debug("custom data for " + id + ": " + std::to_string(data.size()) + " entries");
}

void SimulatedAdSdk::loadReward(const std::string& id, const AdExtras&) {
  load(Kind::Reward, id, [this, id](bool filled, const std::string& code, const std::string& message) {
    auto* l = listener(rewardListener_);
    if (!l) return;
    if (filled)
      l->onRewardedVideoAdLoaded(id);
    else
      l->onRewardedVideoAdLoadFail(id, code, message);
  });
}

bool SimulatedAdSdk::isRewardReady(const std::string& id) const { return ready(Kind::Reward, id); }

void SimulatedAdSdk::showReward(const std::string& id, const AdExtras&) {
  if (!presenter_ || !takeReady(Kind::Reward, id)) {
    post(0, [this, id] {
      if (auto* l = listener(rewardListener_)) l->onRewardedVideoAdPlayFail(id, "1003", "no video ready");
    });
    return;
  }
  AdPresenter::FullScreenAd ad;
  ad.kind = "Rewarded video";
  ad.placementId = id;
  ad.rewardAfterSeconds = settings_.rewardCountdownSeconds;
  ad.onRewardEarned = [this, id] {
    post(0, [this, id] {
      auto* l = listener(rewardListener_);
      if (!l) return;
      l->onRewardedVideoAdPlayEnd(id);
      l->onReward(id);
    });
  };
  ad.onClicked = [this, id] {
    post(0, [this, id] {
      if (auto* l = listener(rewardListener_)) l->onRewardedVideoAdPlayClicked(id);
    });
  };
  ad.onClosed = [this, id](bool rewarded) {
    post(0, [this, id, rewarded] {
      if (auto* l = listener(rewardListener_)) l->onRewardedVideoAdPlayClosed(id, rewarded);
    });
  };
  presenter_->showFullScreen(std::move(ad));
  post(0, [this, id] {
    if (auto* l = listener(rewardListener_)) l->onRewardedVideoAdPlayStart(id);
  });
}

void SimulatedAdSdk::cleanReward(const std::string& id) {
  std::lock_guard lock(mutex_);
  auto it = placements_.find({Kind::Reward, id});
  if (it != placements_.end()) it->second.ready = false;
}

// ---- native

void SimulatedAdSdk::setNativeListener(AdNativeListener* l) {
  std::lock_guard lock(mutex_);
  nativeListener_ = l;
}

void SimulatedAdSdk::setNativeLocalExtras(const std::string& id, const AdExtras& extras) {
  debug("local extras for " + id + ": " + std::to_string(extras.size()) + " entries");
}

void SimulatedAdSdk::loadNative(const std::string& id, const AdExtras&) {
  load(Kind::Native, id, [this, id](bool filled, const std::string& code, const std::string& message) {
    auto* l = listener(nativeListener_);
    if (!l) return;
    if (filled)
      l->onAdLoaded(id);
    else
      l->onAdLoadFail(id, code, message);
  });
}

bool SimulatedAdSdk::isNativeReady(const std::string& id) const { return ready(Kind::Native, id); }

int SimulatedAdSdk::createNativeView(const AdNativeLayout& layout) {
  std::lock_guard lock(mutex_);
  int view = int(nativeViews_.size()) + 1;
  nativeViews_[view] = layout;
  return view;
}

void SimulatedAdSdk::renderNative(const std::string& id, int view) {
  AdNativeLayout layout;
  {
    std::lock_guard lock(mutex_);
    auto it = nativeViews_.find(view);
    if (it == nativeViews_.end()) return;
    layout = it->second;
  }
  if (!presenter_ || !takeReady(Kind::Native, id)) {
    debug("render native " + id + ": nothing loaded");
    return;
  }
  presenter_->showNative(id, layout);
  post(0, [this, id] {
    if (auto* l = listener(nativeListener_)) l->onAdImpressed(id);
  });
}

void SimulatedAdSdk::clearNative(const std::string& id, int view) {
  if (presenter_) presenter_->clearNative();
}

}  // namespace ed::sdk
