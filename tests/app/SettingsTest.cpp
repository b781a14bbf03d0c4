// Which platform a run's command line picks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Settings.h"

namespace ed::app {
namespace {

// Puts a program name at argv[0], as a real command line has. The insert has to come before the
// pointers are collected, because it shifts the strings and may reallocate the vector.
Settings parse(std::vector<std::string> args) {
  args.insert(args.begin(), "eightdoors");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return Settings::parse(int(argv.size()), argv.data());
}

TEST(SettingsTest, PlatformFollowsTheCommandLine) {
  struct Case {
    std::vector<std::string> args;
    std::string platform;
    bool headless;
  };
  // An explicit --platform wins over what --headless or --script would pick: both combinations
  // with null give null. The headless flag is true for each platform here but sdl, so null sets it
  // too.
  const Case cases[] = {
      {{}, "sdl", false},
      {{"--headless"}, "headless", true},
      {{"--script", "walk.script"}, "headless", true},  // a script runs without a window
      {{"--platform", "null"}, "null", true},
      {{"--platform", "null", "--script", "walk.script"}, "null", true},
      {{"--headless", "--platform", "null"}, "null", true},
      {{"--platform", "headless"}, "headless", true},
  };
  for (const Case& c : cases) {
    Settings s = parse(c.args);
    std::string line = testing::PrintToString(c.args);
    EXPECT_EQ(s.error, "") << line;
    EXPECT_EQ(s.platformName(), c.platform) << line;
    EXPECT_EQ(s.headless, c.headless) << line;
  }
}

TEST(SettingsTest, AnUnknownPlatformIsRefused) {
  EXPECT_EQ(parse({"--platform", "metal"}).error, "unknown platform metal (sdl, headless or null)");
  // With nothing after it, the option is reported as lacking a value, not as an unknown platform
  // with an empty name.
  EXPECT_EQ(parse({"--platform"}).error, "--platform needs a value");
}

TEST(SettingsTest, PacingIsForScripts) {
  EXPECT_TRUE(parse({"--script", "walk.script", "--paced"}).paced);
  EXPECT_EQ(parse({"--script", "walk.script", "--paced"}).error, "");
  EXPECT_EQ(parse({"--paced"}).error, "--paced paces a script's frames: it needs --script");
}

}  // namespace
}  // namespace ed::app
