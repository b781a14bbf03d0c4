// The window's sound on SDL's silent audio driver: the music loops are streamed from their files
// (decoded whole they would take 10 MB a minute), one at a time, while effects play beside them.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>

#include "engine/platform/sdl/SdlAudio.h"
#include "engine/resources/Resources.h"

namespace ed::test {
namespace {

class SdlAudioTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const char* shipped = std::getenv("ED_ASSETS");
    Resources::setRoot(shipped ? shipped : ED_ASSETS_DIR);
  }
  static void TearDownTestSuite() { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(SdlAudioTest, MusicIsStreamedOneLoopAtATimeBesideTheEffects) {
  SdlAudio audio;
  if (!audio.usable()) GTEST_SKIP() << "SDL has no audio driver here";
  EXPECT_NEAR(audio.clipLength("music/mainMusic"), 70, 0.1);
  EXPECT_NEAR(audio.clipLength("music/solved"), 1.55, 0.01);

  AudioService::Voice home = audio.play("music/mainMusic", true, 0.4f);
  ASSERT_NE(home, 0);
  EXPECT_TRUE(Mix_PlayingMusic()) << "through the mixer's music stream, not decoded whole";
  EXPECT_EQ(Mix_Playing(-1), 0);
  AudioService::Voice effect = audio.play("music/solved", false, 1);
  ASSERT_NE(effect, 0);
  EXPECT_TRUE(audio.isPlaying(home) && audio.isPlaying(effect));

  audio.setVolume(home, 0.5f);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  AudioService::Voice level = audio.play("music/levelMusic", true, 0.4f);
  EXPECT_TRUE(audio.isPlaying(level));
  EXPECT_FALSE(audio.isPlaying(home)) << "the level's loop takes over";
  audio.stop(home);  // already over: leaves the level's loop alone
  EXPECT_TRUE(audio.isPlaying(level));
  audio.stop(level);
  EXPECT_FALSE(audio.isPlaying(level));
  EXPECT_FALSE(Mix_PlayingMusic());
}

}  // namespace
}  // namespace ed::test
