#pragma once
// A small animation player: named states, each a few keyframe tracks on the node or its
// descendants, one state playing at a time. Enabling the component starts the default state
// from its beginning. normalizedTime() is the time in the state divided by its length: it runs
// past 1 once a one-shot state has ended (the state then holds its last frame, or moves on to
// its "next" state), and counts whole loops for a looping one.
//
// Template (the description is written inline):
//   { "type": "Animator", "defaultState": "idle", "speed": 1,
//     "states": {
//       "idle": { "length": 1, "loop": true },
//       "zengyang": { "length": 2, "loop": false, "next": "",
//         "tracks": [
//           { "path": "hand", "property": "position", "keys": [[0, 0, 0], [1.5, 40, -20]] },
//           { "path": "", "property": "alpha", "keys": [[0, 0], [0.5, 1]] },
//           { "path": "glow", "property": "active", "keys": [[0, 0], [1, 1]] },
//           { "path": "", "property": "sprite", "keys": [[0, "game1/a"], [1, "game1/b"]] } ] } } }
// Track properties: position [x, y], positionX, positionY, scale [x, y], rotation (degrees),
// alpha, color [r, g, b, a] (of the graphic on that node), active (0/1), sprite (a picture
// path). Numbers are interpolated linearly between keys; active and sprite change at each key.
// Key times are seconds from the state's start.
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Json.h"

namespace ed {

class Node;

class Animator : public Component {
  ED_COMPONENT(Animator)
 public:
  std::string defaultState;
  float speed = 1;
  Json states;

  // Starts STATE at NORMALIZEDTIME (0…1 of its length). An unknown state is logged and ignored.
  void play(const std::string& state, float normalizedTime = 0);
  const std::string& currentStateName() const { return current_; }
  bool isName(const std::string& state) const { return current_ == state; }
  float normalizedTime() const;
  bool hasState(const std::string& state) const;

  void onEnable() override;
  void update() override;

  static void describe(ClassBuilder<Animator>& c);

 private:
  struct Key {
    float time = 0;
    float values[4] = {0, 0, 0, 0};
    std::string text;  // sprite keys
  };
  struct Track {
    std::string path;
    std::string property;
    std::vector<Key> keys;
  };
  struct State {
    std::string name;
    float length = 1;
    bool loop = false;
    std::string next;
    std::vector<Track> tracks;
  };

  void parseStates() const;
  const State* find(const std::string& name) const;
  void apply(const State& state, float seconds);
  void applyTrack(const Track& track, float seconds);

  mutable std::vector<State> parsed_;  // read from STATES on first use
  mutable bool parsedOnce_ = false;
  std::string current_;
  float elapsed_ = 0;  // seconds in the current state
};

}  // namespace ed
