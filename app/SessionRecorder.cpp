/*
 * Turns the input of a window session into script lines that can be played back. A hook registered
 * at program start creates a recorder for a world whose options ask for one, and the recorder
 * listens to the event system's gestures and typing. Before an action, waitUntil() writes the game
 * time that has to pass; after it, last_ moves on by the frame the replay will spend on that
 * command.
 */
#include "app/SessionRecorder.h"

#include <cmath>
#include <memory>

#include "engine/core/Platform.h"
#include "engine/core/World.h"
#include "engine/input/InputScriptCommands.h"
#include "engine/log/Log.h"
#include "engine/ui/RectGeometry.h"

namespace ed::app {
namespace {

// The headless driver advances one frame of 1/60 s before the first line and after every
// command but "wait"; the recorded waits leave that time out.
constexpr double kReplayFrame = 1.0 / 60;

std::string point(Vec2 canvas) {
  Vec2 p = RectGeometry::canvasToTopLeft(canvas);
  char text[64];
  std::snprintf(text, sizeof text, "%.1f %.1f", double(p.x), double(p.y));
  return text;
}

bool isTap(const EventSystem::Gesture& g) {
  // Every point is compared with the first, so a drag that returns to where it began is still a
  // drag. An empty path would pass as a tap; gesture() turns it away first.
  for (const Vec2& p : g.path)
    if (std::hypot(p.x - g.path.front().x, p.y - g.path.front().y) >= EventSystem::kDragThreshold) return false;
  return true;
}

const bool registered = [] {
  WorldSetup::add([](World& world) {
    std::string file = world.options().flag("record");
    if (file.empty() || world.options().flag("headless") == "1") return;
    auto recorder = std::make_shared<SessionRecorder>(world, file);
    if (recorder->ok()) world.setService(recorder);
  });
  return true;
}();

}  // namespace

SessionRecorder::SessionRecorder(World& world, const std::string& file) : world_(world), last_(kReplayFrame) {
  out_ = std::fopen(file.c_str(), "w");
  if (!out_) {
    Log::error("record: cannot write " + file);
    // Leaves before the listeners are added: the hook drops a recorder that is not ok, and they
    // would keep a pointer to it.
    return;
  }
  auto* events = world.service<EventSystem>();
  if (!events) {
    Log::error("record: no input system to record");
    return;
  }
  events->addGestureListener([this](const EventSystem::Gesture& g) { gesture(g); });
  events->addTypingListener([this](const std::string& t, std::optional<EditKey> k) { typing(t, k); });
  line("# recorded session; replay with: eightdoors --headless --script FILE (same --scene and --lang)");
}

// The recorder goes with its world, after the platform took the event system (and with it the
// listeners) away, so there is nothing to unhook.
SessionRecorder::~SessionRecorder() {
  if (out_) std::fclose(out_);
}

void SessionRecorder::line(const std::string& text) {
  if (!out_) return;
  std::fputs((text + "\n").c_str(), out_);
  std::fflush(out_);
}

void SessionRecorder::waitUntil(double time) {
  double gap = time - last_;
  // A gap under half a frame writes nothing and leaves last_ alone, so it carries into the next
  // one. With last_ at 2.0, time 2.005 gives no line and 2.5 gives "wait 0.500". Actions closer
  // than a frame can make the gap negative, and then no wait is due.
  if (gap >= kReplayFrame / 2) {
    char text[48];
    std::snprintf(text, sizeof text, "wait %.3f", gap);
    line(text);
    last_ = time;
  }
}

void SessionRecorder::gesture(const EventSystem::Gesture& g) {
  if (g.path.empty()) return;
  if (isTap(g)) {
    // A tap is timed by its first point and placed at its last.
    waitUntil(g.times.front());
    line("tap-at " + point(g.path.back()));
    last_ += kReplayFrame;
    return;
  }
  for (size_t i = 0; i < g.path.size(); ++i) {
    waitUntil(g.times[i]);
    const char* verb = i == 0 ? "pointer-down " : i + 1 == g.path.size() ? "pointer-up " : "pointer-move ";
    line(verb + point(g.path[i]));
    last_ += kReplayFrame;
  }
}

void SessionRecorder::typing(const std::string& text, std::optional<EditKey> key) {
  waitUntil(world_.time().now());
  if (key) line(std::string("key ") + InputScriptCommands::keyName(*key));
  else if (!text.empty()) line("type " + text);
  else return;
  last_ += kReplayFrame;
}

}  // namespace ed::app
