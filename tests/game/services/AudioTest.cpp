// The audio service: its two channels, overlapping effects on temporary channels, music that is
// not restarted, the debug switch, volumes and focus.
#include <gtest/gtest.h>

#include "engine/audio/AudioChannel.h"
#include "engine/audio/NullAudio.h"
#include "game/core/GameManager.h"
#include "game/services/addMusicManager.h"
#include "game/services/audioManager.h"
#include "tests/game/core/CoreWorld.h"

namespace {

// Silent output that counts the clips it was asked to start.
class CountingAudio : public ed::NullAudio {
 public:
  using NullAudio::NullAudio;
  // Counts the request before the base class handles it, so a start that yields no voice is still
  // counted. The key is the name as passed, without the extension.
  Voice play(const std::string& clip, bool loop, float volume) override {
    ++starts[clip];
    return NullAudio::play(clip, loop, volume);
  }
  // Indexing adds a zero entry for an unknown clip, so a check that the map is empty has to come
  // before any lookup.
  std::map<std::string, int> starts;
};

class AudioTest : public ::testing::Test {
 protected:
  // The counting output goes in before the bootstrap component, so it is in place for everything
  // the audio manager plays. The manager is fetched last, as there is none until the bootstrap has
  // run.
  void SetUp() override {
    for (const char* clip : {"music/btnCommon.ogg", "music/mainMusic.ogg"}) w.assets.write(clip, CoreWorld::shipped(clip));
    auto counting = std::make_shared<CountingAudio>(w.world);
    audio = counting.get();
    w.world.setService<ed::AudioService>(counting);
    w.world.createNode("sound")->addComponent<addMusicManager>();
    am = audioManager::GetInstance();
  }
  // Volume of the channel itself, to compare with the manager's own setting: 0 is music, 1 is
  // effects. The index is not checked.
  float channelVolume(int i) { return audioManager::myAS[i]->volume(); }

  CoreWorld w;
  CountingAudio* audio = nullptr;
  audioManager* am = nullptr;
};

TEST_F(AudioTest, TheBootstrapBuildsOnePersistentServiceWithTwoChannels) {
  ASSERT_NE(am, nullptr);
  EXPECT_TRUE(am->node()->persistent());
  EXPECT_TRUE(audioManager::myAS[0]);
  EXPECT_TRUE(audioManager::myAS[1]);
  w.world.createNode("later")->addComponent<addMusicManager>();
  EXPECT_EQ(audioManager::GetInstance(), am);
  std::vector<audioManager*> all;
  w.world.persistentRoot()->getComponentsInChildren(all, true);
  w.world.sceneRoot()->getComponentsInChildren(all, true);
  EXPECT_EQ(all.size(), 1u);
}

// Three taps within one clip's length: the first uses a standing channel and the other two get
// temporary ones, giving 3 voices but 2 temporary channels.
TEST_F(AudioTest, QuickTapsOverlapOnTemporaryChannelsThatGoWhenDone) {
  for (int i = 0; i < 3; ++i) am->PlaySoundEffect("music/btnCommon");
  EXPECT_EQ(am->temporaryChannels(), 2);
  EXPECT_EQ(audio->starts["music/btnCommon"], 3);
  EXPECT_EQ(audio->voiceCount(), 3u);
  EXPECT_FLOAT_EQ(audioManager::TmpAudios[0]->volume(), 0.6f);
  w.run(0.1);  // the clip lasts 0.08 s
  EXPECT_EQ(am->temporaryChannels(), 0);
  // Counts the components under the node as well, so a temporary channel dropped from the list but
  // left on the node would show up. The two remaining are the standing pair.
  std::vector<ed::AudioChannel*> channels;
  am->node()->getComponentsInChildren(channels, true);
  EXPECT_EQ(channels.size(), 2u);
}

TEST_F(AudioTest, AskingForTheMusicAlreadyPlayingDoesNotRestartIt) {
  am->PlayMainMuisc("music/mainMusic");
  w.run(1);
  am->PlayMainMuisc("music/mainMusic");
  EXPECT_EQ(audio->starts["music/mainMusic"], 1);
  EXPECT_TRUE(audioManager::myAS[0]->isPlaying());
  EXPECT_TRUE(audioManager::myAS[0]->loop());
  EXPECT_FLOAT_EQ(channelVolume(0), 0.4f);
  w.run(5);  // longer than the clip: it loops
  EXPECT_TRUE(audioManager::myAS[0]->isPlaying());
}

TEST_F(AudioTest, TheDebugSwitchSilencesEffectsAndMusicButNotTheSingleEffect) {
  GameManager::isDbug = true;
  am->PlaySoundEffect("music/btnCommon");
  am->PlayMainMuisc("music/mainMusic");
  EXPECT_TRUE(audio->starts.empty());
  am->PlaySingleSoundEffect("music/btnCommon", true);
  EXPECT_EQ(audio->starts["music/btnCommon"], 1);
  w.run(1);
  // A second far outlasts the 0.08 s clip, so only a looping channel can still be playing.
  EXPECT_TRUE(audioManager::myAS[1]->isPlaying());  // looping
  am->StopLoopSoundEffect();
  EXPECT_FALSE(audioManager::myAS[1]->isPlaying());
  EXPECT_FALSE(audioManager::myAS[1]->loop());
}

// 0.3 and 0.9 differ from the starting 0.4 and 0.6, so restoring the saved volumes cannot be
// confused with resetting them.
TEST_F(AudioTest, LosingFocusSilencesAndRegainingRestores) {
  am->SetVolume(0.3f, true);
  am->SetVolume(0.9f, false);
  w.device->setFocus(false);
  EXPECT_FLOAT_EQ(am->GetVolume(true), 0);
  EXPECT_FLOAT_EQ(am->GetVolume(false), 0);
  EXPECT_FLOAT_EQ(channelVolume(0), 0);
  w.device->setFocus(true);
  EXPECT_FLOAT_EQ(am->GetVolume(true), 0.3f);
  EXPECT_FLOAT_EQ(am->GetVolume(false), 0.9f);
  EXPECT_FLOAT_EQ(channelVolume(1), 0.9f);
}

// With no loss before it, the gain has no player's volumes to bring back: the 0.2 just set gives
// way to 0.4.
TEST_F(AudioTest, AFocusGainWithoutALossGivesTheStartingVolumes) {
  am->SetVolume(0.2f, true);
  am->OnApplicationFocus(true);
  EXPECT_FLOAT_EQ(am->GetVolume(true), 0.4f);
  EXPECT_FLOAT_EQ(am->GetVolume(false), 0.6f);
}

TEST_F(AudioTest, VolumesAreNotKeptAcrossProgramStarts) {
  am->SetVolume(0.2f, true);
  // Constructing another world stands for a new program start: it resets the static volumes and
  // instance, so the fixture's manager is no longer the current one.
  ed::World next{ed::WorldOptions{}};
  EXPECT_FLOAT_EQ(audioManager::Zvol, 0.4f);
  EXPECT_FLOAT_EQ(audioManager::Fvol, 0.6f);
  EXPECT_EQ(audioManager::GetInstance(), nullptr);
}

TEST_F(AudioTest, ChannelsCanBeStoppedAndStartedAgain) {
  am->PlayMainMuisc("music/mainMusic");
  am->CLoseAndOpenVol(true, 0);
  EXPECT_FALSE(audioManager::myAS[0]->isPlaying());
  am->CLoseAndOpenVol(false, 0);
  EXPECT_TRUE(audioManager::myAS[0]->isPlaying());
  // Passes by not crashing; there is nothing to compare afterwards.
  am->CLoseAndOpenVol(true, 7);  // no such channel: nothing
}

TEST_F(AudioTest, AMissingClipIsSilentAndLeavesNoChannelBehind) {
  // Occupies the standing effect channel, so the missing clip needs a temporary one. The single
  // 0.02 s frame is shorter than a real clip, so that channel cannot have gone by playing to its
  // end.
  am->PlaySoundEffect("music/btnCommon");
  am->PlaySoundEffect("music/nothing");
  w.world.step(0.02f);
  EXPECT_EQ(am->temporaryChannels(), 0);
}

// Uses no fixture, because its SetUp would already have run the bootstrap.
TEST(AudioServiceAbsent, AskingBeforeTheBootstrapLogsAndAnswersNone) {
  CoreWorld w;
  EXPECT_EQ(audioManager::GetInstance(), nullptr);
  EXPECT_TRUE(w.log.contains("Audio NULLLLLLLLLLLLL"));
}

}  // namespace
