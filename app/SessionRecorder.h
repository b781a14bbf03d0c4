#pragma once
// `--record FILE`: writes what the player does in a window session as a script that replays
// headless to the same state: the waits between actions (in game time), taps as "tap-at X Y",
// drags as pointer-down / pointer-move / pointer-up, typing as "type" and "key". Coordinates are
// reference pixels from the canvas's top-left corner. Each line is flushed as it is written, so
// a session that ends abruptly keeps everything up to its last action. Every new world of a
// window run whose options carry "record" gets one, as a service.
#include <cstdio>
#include <optional>
#include <string>

#include "engine/input/EventSystem.h"

namespace ed {
class World;
}

namespace ed::app {

class SessionRecorder {
 public:
  // Starts recording WORLD's input into FILE (truncated); false when it cannot be written.
  SessionRecorder(World& world, const std::string& file);
  ~SessionRecorder();
  SessionRecorder(const SessionRecorder&) = delete;
  SessionRecorder& operator=(const SessionRecorder&) = delete;

  bool ok() const { return out_ != nullptr; }

 private:
  void gesture(const EventSystem::Gesture& g);
  void typing(const std::string& text, std::optional<EditKey> key);
  void waitUntil(double time);
  void line(const std::string& text);

  World& world_;
  std::FILE* out_ = nullptr;
  double last_ = 0;  // game time the replay has reached after the lines written so far
};

}  // namespace ed::app
