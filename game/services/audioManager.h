#pragma once
// The game's sound: channel 0 loops the background music, channel 1 plays effects; an effect
// asked for while channel 1 is busy gets a temporary channel that is removed once it finished, so
// quick taps overlap. Two volumes (music 0.4, effects 0.6 at every start), silenced while the app
// is in the background. One service for the run, on the node of the first addMusicManager.
#include <array>
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ed {
class AudioChannel;
}

class audioManager : public ed::Component {
  ED_COMPONENT(audioManager)

 public:
  static constexpr float kMusicVolume = 0.4f;
  static constexpr float kEffectVolume = 0.6f;

  static inline ed::Ref<audioManager> instance;
  static inline ed::Ref<ed::Node> myobj;
  static inline std::array<ed::Ref<ed::AudioChannel>, 2> myAS;  // [0] music, [1] effects
  static inline std::vector<ed::Ref<ed::AudioChannel>> TmpAudios;  // extra effect channels playing
  static inline float Zvol = kMusicVolume;
  static inline float Fvol = kEffectVolume;
  static inline float ZvolOld = kMusicVolume;
  static inline float FvolOld = kEffectVolume;

  std::string PlayingMainAudioName;

  // The service, or nullptr (logged) before the first scene's bootstrap created it.
  static audioManager* GetInstance();
  static void describe(ed::ClassBuilder<audioManager>& c);

  void awake() override;
  void update() override;
  void onDestroy() override;

  void PlaySoundEffect(const std::string& seName);
  void PlaySingleSoundEffect(const std::string& seName, bool loop);
  void StopLoopSoundEffect();
  void PlayMainMuisc(const std::string& audioname);
  void SetVolume(float vol, bool IsBGMusic);
  float GetVolume(bool IsBGMusic);
  void CLoseAndOpenVol(bool KG, int b);

  // The app went to the background (false) or came back (true).
  void OnApplicationFocus(bool focus);

  // Temporary effect channels still held.
  int temporaryChannels() const { return int(TmpAudios.size()); }

 private:
  void removeFinishedChannels();
  int focusListener_ = 0;
};
