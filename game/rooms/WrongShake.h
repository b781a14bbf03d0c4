#pragma once
// The "not like that" of a room: a wrong item offered to a spot, a locked cabinet or a switch
// without power gives a short sideways shake and the "wrong" sound, and nothing else changes.
// Spots are usually invisible tap areas over the close-up's picture, so what shakes is the
// nearest node that shows a picture: the spot itself when it draws one, else the close-up.
// The shaken node always comes back to where it was, also when shakes overlap.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/tween/TweenManager.h"

class WrongShake : public ed::Component {
  ED_COMPONENT(WrongShake)

 public:
  static inline const char* const kSound = "music/wrong";
  static constexpr float kSeconds = 0.3f;
  static constexpr float kAmplitude = 8;  // reference pixels
  static constexpr int kSwings = 3;

  static void describe(ed::ClassBuilder<WrongShake>&) {}

  // Plays the sound and shakes what shows SPOT. Answers the node that shakes (nullptr: none).
  static ed::Node* play(ed::Node* spot);
  // The node a shake of SPOT moves.
  static ed::Node* shown(ed::Node* spot);

  bool shaking() const { return tween_.alive(); }
  float restX() const { return restX_; }

 private:
  void shake();

  float restX_ = 0;
  ed::Tween tween_;
};
