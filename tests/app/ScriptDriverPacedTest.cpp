// A paced script plays the frames an unpaced one plays, each on its turn of the wall clock.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/Program.h"
#include "app/ScriptDriver.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"

namespace ed::app {
namespace {

struct Played {
  long frames = 0;
  double wallSeconds = 0;
};

// Plays "wait SECONDS" on the home screen, after a first frame that loads it.
Played playWait(bool paced, const std::string& seconds) {
  std::vector<std::string> args = {"eightdoors", "--platform", "null", "--script", "-", "--no-servers", "--ad-fill", "0"};
  if (paced) args.push_back("--paced");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  Settings s = Settings::parse(int(argv.size()), argv.data());
  s.dataDir = "";  // the preference store in memory
  Resources::setRoot(s.assetsDir);
  Program program(s);
  EXPECT_TRUE(program.open());
  ScriptDriver driver(program);
  std::string why;
  EXPECT_TRUE(driver.execute("wait 0.1", why)) << why;
  long before = long(program.world().time().frameCount());
  auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(driver.execute("wait " + seconds, why)) << why;
  Played p;
  p.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  p.frames = long(program.world().time().frameCount()) - before;
  return p;
}

TEST(ScriptDriverPacedTest, FramesTakeTheirTurnsOnTheWallClockAndGameTimeIsTheSame) {
  Played paced = playWait(true, "0.5"), unpaced = playWait(false, "0.5");
  EXPECT_EQ(paced.frames, unpaced.frames);
  ASSERT_GT(paced.frames, 20);
  // Every frame began at least a frame's time after the one before, the first of them after
  // the last frame of the wait before.
  EXPECT_GE(paced.wallSeconds, double(paced.frames - 1) * ScriptDriver::kFrame);
}

}  // namespace
}  // namespace ed::app
