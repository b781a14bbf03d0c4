#include "engine/device/Device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "engine/log/Log.h"

using ed::Device;
using ed::LogCapture;
using ed::SystemLanguage;

namespace {

// Sets the locale variables for one test and puts the old ones back.
class LocaleEnvironment : public testing::Test {
 protected:
  static constexpr const char* kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  void SetUp() override {
    for (const char* v : kVariables) {
      const char* value = std::getenv(v);
      // The value is copied into a string because the pointer from getenv may no longer hold once
      // the variable is changed. A variable that was not set is kept as nullopt, which differs
      // from one set to an empty string.
      saved_.emplace_back(v, value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(v);
    }
  }
  void TearDown() override {
    // A variable that was unset before is removed again instead of being set to empty; the final 1
    // makes setenv overwrite what the test left.
    for (auto& [name, value] : saved_) value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace

TEST_F(LocaleEnvironment, TheFirstSetVariableDecidesAndAForcedLanguageWins) {
  Device device;
  EXPECT_EQ(device.systemLanguage(), SystemLanguage::Unknown);
  setenv("LANG", "de_DE.UTF-8", 1);
  EXPECT_EQ(device.systemLanguage(), SystemLanguage::German);
  setenv("LC_MESSAGES", "fr_FR", 1);
  EXPECT_EQ(device.systemLanguage(), SystemLanguage::French);
  setenv("LC_ALL", "", 1);  // set but empty counts as unset
  EXPECT_EQ(device.systemLanguage(), SystemLanguage::French);
  setenv("LC_ALL", "ko_KR", 1);
  EXPECT_EQ(device.systemLanguage(), SystemLanguage::Korean);
  // LANGUAGE outranks LC_ALL, which still says ko_KR, and the first entry of its colon-separated
  // list decides: zh_TW, not en_US.
  setenv("LANGUAGE", "zh_TW:en_US", 1);
  EXPECT_EQ(device.systemLanguage(), SystemLanguage::ChineseTraditional);

  EXPECT_TRUE(device.setForcedLanguage("ja"));
  EXPECT_EQ(device.systemLanguage(), SystemLanguage::Japanese);
  LogCapture log;
  // A refused name leaves the earlier forced language in place, so Japanese is still the answer
  // below.
  EXPECT_FALSE(device.setForcedLanguage("elvish"));
  EXPECT_EQ(device.systemLanguage(), SystemLanguage::Japanese);
  EXPECT_TRUE(log.contains("unknown language \"elvish\""));
  // Clearing the forced language uncovers the environment again, where LANGUAGE is still
  // zh_TW:en_US.
  device.setForcedLanguage(std::nullopt);
  EXPECT_EQ(device.systemLanguage(), SystemLanguage::ChineseTraditional);
}

// Whatever the machine's interfaces say: --offline has no network, --no-servers always one.
TEST(Device, TheRunFlagsDecideTheNetworkAndTheLanguage) {
  struct Case {
    std::map<std::string, std::string> flags;
    bool whenInterfacesUp, whenInterfacesDown;
  };
  for (const Case& c : {Case{{}, true, false}, Case{{{"offline", "1"}}, false, false},
                        Case{{{"no-servers", "1"}}, true, true}}) {
    auto device = Device::forRun(c.flags);
    std::string name = c.flags.empty() ? "no flag" : c.flags.begin()->first;
    device->network().setProbe([] { return true; });
    EXPECT_EQ(device->networkReachable(), c.whenInterfacesUp) << name;
    // No time is advanced between the two probes, yet without a flag the answer must turn from
    // true to false, so setting a probe has to drop the remembered answer.
    device->network().setProbe([] { return false; });
    EXPECT_EQ(device->networkReachable(), c.whenInterfacesDown) << name;
  }
  EXPECT_EQ(Device::forRun({{"lang", "ja"}})->systemLanguage(), SystemLanguage::Japanese);
}

TEST(Device, ReportsItsOwnDesktopPlatformAndAFakeClock) {
  Device device;
  EXPECT_EQ(device.platform(), ed::RuntimePlatform::EightDoorsDesktop);
  // The numbers are pinned as well as the names, so reordering the enum fails here.
  EXPECT_EQ(int(ed::RuntimePlatform::EightDoorsDesktop), 100);
  EXPECT_EQ(int(ed::RuntimePlatform::DesktopPlayer), 2);

  auto now = device.localNow();
  EXPECT_GE(now.year, 2024);
  EXPECT_TRUE(now.month >= 1 && now.month <= 12 && now.day >= 1 && now.day <= 31);
  ed::LocalDateTime midnight{2025, 12, 31, 23, 59, 59};
  device.setFakeNow(midnight);
  EXPECT_EQ(device.localNow(), midnight);
}

TEST(Device, OpensOnlyWebAddresses) {
  Device device;
  std::vector<std::string> opened;
  device.setUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  LogCapture log;
  for (const char* good : {"https://example.com/game?id=8&x=1", "HTTP://example.com", "hTTpS://例子.中国/路径"})
    EXPECT_TRUE(device.openURL(good)) << good;
  // The cases cover other schemes, a missing scheme, an empty host, a leading space and control
  // characters.
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "market://details?id=x", "https://",
                          "http:///path", "ftp://example.com", "example.com", "", "https://example.com/\n rm -rf",
                          " https://example.com", "https://example.com/\x7f"})
    EXPECT_FALSE(device.openURL(bad)) << bad;
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/game?id=8&x=1", "HTTP://example.com",
                                              "hTTpS://例子.中国/路径"}));
  // Eleven bad addresses give eleven lines, one for each refusal.
  EXPECT_EQ(log.count("refused to open"), 11);
  // The newline is logged as the four characters \x0a, so a refused address cannot split its log
  // line.
  EXPECT_TRUE(log.contains("https://example.com/\\x0a rm -rf"));
}

TEST(Device, FocusListenersHearChangesOnly) {
  Device device;
  std::vector<std::string> heard;
  int a = device.addFocusListener([&](bool f) { heard.push_back(f ? "a+" : "a-"); });
  int b = 0;
  b = device.addFocusListener([&](bool f) {
    heard.push_back(f ? "b+" : "b-");
    device.removeFocusListener(a);  // removing another listener from a callback is safe
  });
  EXPECT_TRUE(device.hasFocus());
  device.setFocus(true);
  device.setFocus(false);
  device.setFocus(false);
  device.setFocus(true);
  device.removeFocusListener(b);
  device.setFocus(false);
  // Setting the focus it already has is silent. The first loss reaches both, then b removes a, so
  // the gain reaches b alone; the last loss finds no listener but still changes the state.
  EXPECT_EQ(heard, (std::vector<std::string>{"a-", "b-", "b+"}));
  EXPECT_FALSE(device.hasFocus());
}
