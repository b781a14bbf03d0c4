// Clip lengths read from file headers, and sound channels on the silent headless output: a clip
// "plays" exactly as long as it lasts, so game rules that wait for a sound behave as in a window.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/audio/AudioChannel.h"
#include "engine/audio/ClipLength.h"
#include "engine/log/Log.h"
#include "tests/engine/ui/PresentationFixture.h"
#include "tests/support/TempAssets.h"

namespace ed::test {
namespace {

void put(std::string& s, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s += char((v >> (8 * i)) & 0xFF);
}

// A mono 16-bit WAV of SECONDS at 8000 Hz (silence).
std::string wav(double seconds) {
  uint32_t data = uint32_t(seconds * 8000) * 2;
  std::string s = "RIFF";
  put(s, 36 + data, 4);
  s += "WAVEfmt ";
  put(s, 16, 4), put(s, 1, 2), put(s, 1, 2), put(s, 8000, 4), put(s, 16000, 4), put(s, 2, 2), put(s, 16, 2);
  s += "data";
  put(s, data, 4);
  return s + std::string(data, '\0');
}

// The two Ogg pages that matter: the first with the Vorbis identification header, the last with
// the final granule position.
std::string ogg(uint32_t rate, uint64_t samples) {
  std::string first = "OggS";
  first += std::string(2, '\0');
  put(first, 0, 8);
  first += std::string(16, '\0');
  first += "\x01vorbis";
  put(first, 0, 4), put(first, 2, 1), put(first, rate, 4);
  first += std::string(16, '\0');
  std::string last = "OggS";
  last += std::string(2, '\0');
  put(last, samples, 8);
  last += std::string(20, '\0');
  return first + std::string(100, 'x') + last;
}

TEST(ClipLengthTest, ReadsWavAndOggHeaders) {
  EXPECT_NEAR(*ClipLength::of(wav(0.25)), 0.25, 1e-9);
  EXPECT_NEAR(*ClipLength::of(ogg(44100, 88200)), 2.0, 1e-9);
  std::string cut = wav(1.0).substr(0, 44 + 8000);  // half the samples made it to disk
  EXPECT_NEAR(*ClipLength::of(cut), 0.5, 1e-9);
  for (std::string broken : {std::string(), std::string("RIFF"), std::string("OggS\x01vorbis"), std::string("ID3 mp3")})
    EXPECT_FALSE(ClipLength::of(broken).has_value());
}

class AudioChannelTest : public PresentationFixture {
 protected:
  AudioChannelTest() {
    assets_.write("music/btnCommon.wav", wav(0.25));
    assets_.write("music/broken.wav", "RIFF....WAVEjunk");
    channel_ = world_.createNode("audio")->addComponent<AudioChannel>();
  }
  TempAssets assets_;
  AudioChannel* channel_;
};

TEST_F(AudioChannelTest, PlaysForTheClipsLengthInGameTime) {
  channel_->setClip("music/btnCommon");
  channel_->play();
  EXPECT_TRUE(channel_->isPlaying());
  frame(14);  // 0.233 s
  EXPECT_TRUE(channel_->isPlaying());
  frame(2);  // 0.267 s
  EXPECT_FALSE(channel_->isPlaying());
}

TEST_F(AudioChannelTest, LoopsUntilStoppedAndStopsWhenDisabled) {
  channel_->setClip("music/btnCommon");
  channel_->setLoop(true);
  channel_->play();
  frame(60);
  EXPECT_TRUE(channel_->isPlaying());
  channel_->stop();
  EXPECT_FALSE(channel_->isPlaying());
  channel_->play();
  channel_->setEnabled(false);
  EXPECT_FALSE(channel_->isPlaying());
}

TEST_F(AudioChannelTest, MissingOrBrokenClipsPlaySilence) {
  LogCapture log;
  for (const char* clip : {"music/nothere", "music/broken", ""}) {
    channel_->setClip(clip);
    channel_->play();
    EXPECT_FALSE(channel_->isPlaying()) << clip;
  }
  EXPECT_TRUE(log.contains("sound clip has no readable length"));
}

TEST_F(AudioChannelTest, VolumeStaysWithinZeroAndOne) {
  channel_->setVolume(3);
  EXPECT_FLOAT_EQ(channel_->volume(), 1);
  channel_->setVolume(-1);
  EXPECT_FLOAT_EQ(channel_->volume(), 0);
  channel_->setVolume(std::nanf(""));
  EXPECT_FLOAT_EQ(channel_->volume(), 0);
}

}  // namespace
}  // namespace ed::test
