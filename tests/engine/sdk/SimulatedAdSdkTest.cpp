/*
 * Runs the simulated ad SDK against two recorders: a journal that turns listener calls into text
 * lines, and a screen that stands where adverts would be drawn. A test starts the SDK, asks for a
 * load, waits for the line that reports it, shows the advert, and then calls the advert's
 * callbacks as a player's taps would. The parameterised tests run once for each way of delivering
 * events, on the SDK's own thread or from poll(). Since events may come from another thread, tests
 * wait for a journal line before checking what follows from it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/sdk/SimulatedAdSdk.h"

using namespace ed::sdk;

namespace {

// The id passes the format check at start-up; "not-hex" in its place makes initialize report a
// malformed id or key.
const std::string kAppId = "0123456789abcd";
const std::string kAppKey = "0123456789abcdef0123456789abcdef";

// Every listener call as one line, with a note of whether it came from the test's own thread.
class Journal : public AdInitListener,
                public AdBannerListener,
                public AdInterstitialListener,
                public AdRewardListener {
 public:
  // Returns a copy made under the lock, so a test can walk through it while the SDK's thread goes
  // on adding lines.
  std::vector<std::string> lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  // The whole line must match, not a part of it. Lines are not removed, so one noted earlier in
  // the test is found as well.
  bool has(const std::string& line) const {
    auto all = lines();
    return std::find(all.begin(), all.end(), line) != all.end();
  }
  bool anyOnTestThread() const { return onTestThread_; }
  // Also true for an empty journal, so a test first waits for a line and then asks about threads.
  bool allOnTestThread() const { return !offTestThread_; }

  void initSuccess() override { note("initSuccess"); }
  void initFail(const std::string& m) override { note("initFail " + m); }
  void onAdLoad(const std::string& id) override { note("banner load " + id); }
  void onAdLoadFail(const std::string& id, const std::string& c, const std::string& m) override {
    note("banner fail " + id + " " + c + " " + m);
  }
  void onAdImpress(const std::string& id) override { note("banner impress " + id); }
  void onAdClick(const std::string&) override {}
  void onAdAutoRefresh(const std::string&) override {}
  void onAdAutoRefreshFail(const std::string&, const std::string&, const std::string&) override {}
  void onAdClose(const std::string&) override {}
  void onAdCloseButtonTapped(const std::string&) override {}
  void onInterstitialAdLoad(const std::string& id) override { note("inter load " + id); }
  void onInterstitialAdLoadFail(const std::string& id, const std::string& c, const std::string& m) override {
    note("inter fail " + id + " " + c + " " + m);
  }
  void onInterstitialAdShow(const std::string& id) override { note("inter show " + id); }
  void onInterstitialAdFailedToShow(const std::string& id) override { note("inter failed to show " + id); }
  void onInterstitialAdClose(const std::string& id) override { note("inter close " + id); }
  void onInterstitialAdClick(const std::string& id) override { note("inter click " + id); }
  void onInterstitialAdStartPlayingVideo(const std::string&) override {}
  void onInterstitialAdEndPlayingVideo(const std::string&) override {}
  void onInterstitialAdFailedToPlayVideo(const std::string&, const std::string&, const std::string&) override {}
  void onRewardedVideoAdLoaded(const std::string& id) override { note("reward load " + id); }
  // The message is left out here, so expected lines end at the code, as in "reward fail r1 1001";
  // the banner and interstitial lines carry it.
  void onRewardedVideoAdLoadFail(const std::string& id, const std::string& c, const std::string& m) override {
    note("reward fail " + id + " " + c);
  }
  void onRewardedVideoAdPlayStart(const std::string& id) override { note("reward start " + id); }
  void onRewardedVideoAdPlayEnd(const std::string& id) override { note("reward end " + id); }
  void onRewardedVideoAdPlayFail(const std::string& id, const std::string& c, const std::string&) override {
    note("reward play fail " + id + " " + c);
  }
  void onRewardedVideoAdPlayClosed(const std::string& id, bool r) override {
    // The flag becomes the last word, which lets a test tell a close after the reward from one
    // without it.
    note("reward closed " + id + (r ? " rewarded" : " unrewarded"));
  }
  void onRewardedVideoAdPlayClicked(const std::string&) override {}
  void onReward(const std::string& id) override { note("reward " + id); }

  // Native events share names with banner ones, so they come through a listener of their own.
  struct Native : AdNativeListener {
    Journal* j;
    explicit Native(Journal* journal) : j(journal) {}
    // Passes on to the journal's own note, so native events share its lock, its order and its
    // thread flags.
    void note(const std::string& line) { j->note(line); }
  void onAdLoaded(const std::string& id) override { note("native load " + id); }
  void onAdLoadFail(const std::string& id, const std::string& c, const std::string&) override {
    note("native fail " + id + " " + c);
  }
  void onAdImpressed(const std::string& id) override { note("native impress " + id); }
  void onAdClicked(const std::string&) override {}
  void onAdVideoStart(const std::string&) override {}
  void onAdVideoEnd(const std::string&) override {}
  void onAdVideoProgress(const std::string&) override {}
  void onAdCloseButtonClicked(const std::string&) override {}
  };
  // Stores just the pointer: the mutex and the list below are not constructed yet at this point,
  // so nothing may be noted from here.
  Native native{this};

  // The conditional picks which of the two flags to set, comparing the calling thread with the one
  // that built the journal. Flag and line are written under one lock, as calls may come from the
  // SDK's thread while the test reads the lines.
  void note(const std::string& line) {
    std::lock_guard lock(mutex_);
    (std::this_thread::get_id() == testThread_ ? onTestThread_ : offTestThread_) = true;
    lines_.push_back(line);
  }
  // Mutable because lines() is const and still has to lock it.
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  // Taken when the journal is constructed, so a journal has to be built on the thread that runs
  // the test.
  std::thread::id testThread_ = std::this_thread::get_id();
  bool onTestThread_ = false;
  bool offTestThread_ = false;
};

// Stands in for the drawn overlay: keeps the last advert so the test can press its buttons.
struct Screen : AdPresenter {
  // Points to a list owned by the fixture, which must outlive this screen.
  std::vector<std::string>* shown;
  // Holds the callbacks of the advert shown last. Tests call onClicked, onRewardEarned and
  // onClosed on it; the next advert replaces them.
  FullScreenAd current;
  explicit Screen(std::vector<std::string>* log) : shown(log) {}
  void showFullScreen(FullScreenAd ad) override {
    // Written before the advert is moved into current, since its strings may be empty afterwards.
    // The cast drops the fraction, so 5 seconds read "reward after 5".
    shown->push_back(ad.kind + " " + ad.placementId + " reward after " + std::to_string(int(ad.rewardAfterSeconds)));
    current = std::move(ad);
  }
  void showBanner(const std::string& id, BannerPosition p, int w, int h) override {
    shown->push_back("banner " + id + (p == BannerPosition::Top ? " top " : " bottom ") + std::to_string(w) + "x" +
                     std::to_string(h));
  }
  void hideBanner() override { shown->push_back("banner hidden"); }
  void showNative(const std::string& id, const AdNativeLayout& l) override {
    shown->push_back("native " + id + " " + std::to_string(l.container.height));
  }
  void clearNative() override { shown->push_back("native cleared"); }
};

// Every test runs with the SDK's own thread (desktop, phones) and with main-thread delivery from
// poll() (a browser build without threads).
class SimulatedAdSdkTest : public testing::TestWithParam<SimulatedAdSdk::Delivery> {};

// Joins the SDK to its recorders. The order of the members matters: they are destroyed from the
// last to the first, so the SDK, which holds pointers to the journal and to a screen writing into
// shown, is gone before either of these.
struct Fixture {
  std::vector<std::string> shown;
  Screen* screen;
  Journal journal;
  std::unique_ptr<SimulatedAdSdk> sdk;

  // Waits for LINE, polling as the frame loop would where the listener calls come from polls.
  bool waitFor(const std::string& line, double seconds = 5) {
    // A steady clock keeps the deadline right even if the system time is changed during the wait.
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!journal.has(line) && std::chrono::steady_clock::now() < until) {
      // With main-thread delivery the events come out of this call, so without it the wait would
      // run to its end. In the other mode the loop just sleeps and looks again.
      if (mainThread) sdk->poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asks once more, so a line that came in during the last sleep before the deadline still
    // counts.
    return journal.has(line);
  }

  bool mainThread;
  // The default for delivery is worked out at the call, from the parameter of the running TEST_P.
  // A plain TEST has no such parameter and must pass the delivery itself.
  explicit Fixture(double fillRate = 1.0, double loadDelay = 0.01,
                   SimulatedAdSdk::Delivery delivery = SimulatedAdSdkTest::GetParam())
      : mainThread(delivery == SimulatedAdSdk::Delivery::MainThread) {
    AdSimulationSettings s;
    // Start-up and loads take about ten milliseconds each, far below the five seconds waitFor
    // allows by default.
    s.initDelaySeconds = 0.01;
    s.loadDelaySeconds = loadDelay;
    s.fillRate = fillRate;
    // This is the 5 that the rewarded video test finds in "reward after 5".
    s.rewardCountdownSeconds = 5;
    // A fixed seed gives the simulation the same starting point in every run.
    s.seed = 7;
    auto presenter = std::make_unique<Screen>(&shown);
    // The plain pointer is taken before ownership moves to the SDK; tests reach the screen's
    // callbacks through it while the SDK lives.
    screen = presenter.get();
    sdk = std::make_unique<SimulatedAdSdk>(s, std::move(presenter), delivery);
    sdk->setDebugLog(false);
    sdk->setBannerListener(&journal);
    sdk->setInterstitialListener(&journal);
    sdk->setRewardListener(&journal);
    // Native events go to the nested listener, which writes into the same journal.
    sdk->setNativeListener(&journal.native);
  }
};

}  // namespace

TEST_P(SimulatedAdSdkTest, StartsUpOnTheThreadOfItsDeliveryAndChecksItsIds) {
  Fixture ok;
  ok.sdk->initialize(kAppId, kAppKey, &ok.journal);
  ASSERT_TRUE(ok.waitFor("initSuccess"));
  if (ok.mainThread)
    EXPECT_TRUE(ok.journal.allOnTestThread()) << "listeners are called from poll on the main thread";
  else
    EXPECT_FALSE(ok.journal.anyOnTestThread()) << "listeners are called from the SDK's thread";

  Fixture bad;
  bad.sdk->initialize("not-hex", kAppKey, &bad.journal);
  EXPECT_TRUE(bad.waitFor("initFail app id or app key is malformed"));
  // A load after a failed start-up is not dropped silently: the listener gets a failure with code
  // 1002.
  bad.sdk->loadInterstitial("i1", {});
  EXPECT_TRUE(bad.waitFor("inter fail i1 1002 SDK not initialised"));
}

TEST_P(SimulatedAdSdkTest, InterstitialLoadsShowsOnceAndReportsTheClose) {
  Fixture f;
  f.sdk->initialize(kAppId, kAppKey, &f.journal);
  f.sdk->loadInterstitial("i1", {});  // asked during start-up: finishes after it
  ASSERT_TRUE(f.waitFor("inter load i1"));
  EXPECT_TRUE(f.sdk->isInterstitialReady("i1"));

  f.sdk->showInterstitial("i1");
  EXPECT_FALSE(f.sdk->isInterstitialReady("i1")) << "an advert is shown once";
  // An interstitial pays no reward, and the delay it hands to the screen is -1.
  EXPECT_EQ(f.shown, std::vector<std::string>{"Interstitial i1 reward after -1"});
  f.screen->current.onClicked();
  // The test plays the part of the overlay here: the SDK reports the close when the screen calls
  // this back.
  f.screen->current.onClosed(false);
  EXPECT_TRUE(f.waitFor("inter close i1"));
  auto lines = f.journal.lines();
  // Leaves out the first two lines, "initSuccess" and "inter load i1", and compares the rest in
  // order, so a close reported before the click would fail.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()),
            (std::vector<std::string>{"inter show i1", "inter click i1", "inter close i1"}));

  // The one loaded advert is used up, so this show ends in a failure event and the screen's list
  // stays at one entry.
  f.sdk->showInterstitial("i1");
  EXPECT_TRUE(f.waitFor("inter failed to show i1"));
  EXPECT_EQ(f.shown.size(), 1u);
}

TEST_P(SimulatedAdSdkTest, FillRateZeroNeverFillsAndEmptyIdsFail) {
  Fixture f(0.0);
  f.sdk->initialize(kAppId, kAppKey, &f.journal);
  f.sdk->loadReward("r1", {});
  f.sdk->loadNative("", {});
  EXPECT_TRUE(f.waitFor("reward fail r1 1001"));
  // The two spaces are right: the id between them is empty.
  EXPECT_TRUE(f.waitFor("native fail  1000"));
  EXPECT_FALSE(f.sdk->isRewardReady("r1"));
}

TEST_P(SimulatedAdSdkTest, RewardedVideoPaysAtTheEndOfItsCountdownNotAtClose) {
  Fixture f;
  f.sdk->initialize(kAppId, kAppKey, &f.journal);
  f.sdk->loadReward("r1", {});
  ASSERT_TRUE(f.waitFor("reward load r1"));
  f.sdk->showReward("r1", {});
  EXPECT_EQ(f.shown, std::vector<std::string>{"Rewarded video r1 reward after 5"});
  // Stands for the countdown running out. The reward is reported while the advert is still open,
  // and the close comes as a separate event.
  f.screen->current.onRewardEarned();
  ASSERT_TRUE(f.waitFor("reward r1"));
  EXPECT_FALSE(f.journal.has("reward closed r1 rewarded"));
  f.screen->current.onClosed(true);
  EXPECT_TRUE(f.waitFor("reward closed r1 rewarded"));

  f.sdk->loadReward("r1", {});
  ASSERT_TRUE(f.waitFor("reward load r1"));
  // Drops the advert without showing it, after which the placement is no longer ready.
  f.sdk->cleanReward("r1");
  EXPECT_FALSE(f.sdk->isRewardReady("r1"));
}

TEST_P(SimulatedAdSdkTest, ABannerAskedForBeforeItLoadedIsDrawnOnTheFrameAfter) {
  Fixture f;
  f.sdk->initialize(kAppId, kAppKey, &f.journal);
  // The size travels as text in the extra settings and reaches the screen as width 1280 and height
  // 180.
  f.sdk->loadBanner("b1", {{AdSdk::kBannerSizeKey, "1280x180"}});
  // Asked for before the load has finished: the request is remembered, and the screen hears
  // nothing yet.
  f.sdk->showBanner("b1", BannerPosition::Bottom);
  EXPECT_TRUE(f.shown.empty());
  ASSERT_TRUE(f.waitFor("banner load b1"));
  f.sdk->poll();
  // The second poll must not draw again; shown is expected to hold a single banner line.
  f.sdk->poll();
  EXPECT_EQ(f.shown, std::vector<std::string>{"banner b1 bottom 1280x180"});
  EXPECT_TRUE(f.waitFor("banner impress b1"));
  f.sdk->hideBanner("b1");
  // Comes back without a new load, in the same position and size as before.
  f.sdk->showBannerAgain("b1");
  EXPECT_EQ(f.shown, (std::vector<std::string>{"banner b1 bottom 1280x180", "banner hidden", "banner b1 bottom 1280x180"}));
}

TEST_P(SimulatedAdSdkTest, NativeRendersIntoItsViewOnceLoaded) {
  Fixture f;
  f.sdk->initialize(kAppId, kAppKey, &f.journal);
  AdNativeLayout layout;
  layout.container.height = 252;
  int view = f.sdk->createNativeView(layout);
  // With nothing loaded this draws nothing, and the request is not kept for later: the test has to
  // call renderNative again after the load.
  f.sdk->renderNative("n1", view);
  EXPECT_TRUE(f.shown.empty()) << "nothing loaded yet";
  f.sdk->loadNative("n1", {});
  ASSERT_TRUE(f.waitFor("native load n1"));
  f.sdk->renderNative("n1", view);
  f.sdk->clearNative("n1", view);
  EXPECT_EQ(f.shown, (std::vector<std::string>{"native n1 252", "native cleared"}));
  EXPECT_TRUE(f.waitFor("native impress n1"));
}

TEST_P(SimulatedAdSdkTest, GoesAwayAtOnceWithEventsStillPending) {
  auto start = std::chrono::steady_clock::now();
  {
    // The load would take thirty seconds. Leaving the block destroys the SDK with its events
    // pending, and the five-second limit below shows that the destructor does not wait for them.
    Fixture f(1.0, 30.0);
    f.sdk->initialize(kAppId, kAppKey, &f.journal);
    f.sdk->loadInterstitial("i1", {});
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(SimulatedAdSdkMainThread, CallsNoListenerOutsidePoll) {
  // The delivery is given outright because this is a plain TEST, where the default argument has no
  // parameter to read.
  Fixture f(1.0, 0.01, SimulatedAdSdk::Delivery::MainThread);
  f.sdk->initialize(kAppId, kAppKey, &f.journal);
  f.sdk->loadInterstitial("i1", {});
  // Longer than start-up and load together, about 20 of these 50 milliseconds, so both events are
  // due before the first poll.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(f.journal.lines().empty()) << "due, but nobody polled";
  // One poll delivers everything that is due, in order: start-up first, then the load that was
  // waiting for it.
  f.sdk->poll();
  EXPECT_EQ(f.journal.lines(), (std::vector<std::string>{"initSuccess", "inter load i1"}));
}

INSTANTIATE_TEST_SUITE_P(Delivery, SimulatedAdSdkTest,
                         testing::Values(SimulatedAdSdk::Delivery::SdkThread, SimulatedAdSdk::Delivery::MainThread),
                         [](const testing::TestParamInfo<SimulatedAdSdk::Delivery>& info) {
                           // The returned text becomes part of the test's name, where GoogleTest
                           // accepts letters, digits and underscores but no spaces or other signs.
                           return info.param == SimulatedAdSdk::Delivery::SdkThread ? "SdkThread" : "MainThread";
                         });
