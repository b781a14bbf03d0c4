#pragma once
// The audio bootstrap placed in scenes: creates the audio service on its own node when the run
// has none yet; later scenes' bootstraps find it and do nothing.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

class addMusicManager : public ed::Component {
  ED_COMPONENT(addMusicManager)

 public:
  static void describe(ed::ClassBuilder<addMusicManager>& c);
  void awake() override;
};
