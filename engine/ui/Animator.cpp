/*
 * Plays keyframe states by writing sampled values straight into the nodes each frame. The JSON
 * description is turned into State, Track and Key records on first use; play() picks a state by
 * name and sets elapsed_, update() advances it, and both sample through apply() and applyTrack().
 * current_ holds a name, not a pointer, and is resolved with find() on each use.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace ed {
namespace {

// applyTrack() must have a branch for each name here: one it lacks would fall through to the
// colour branch.
const std::vector<std::string> kProperties = {"position", "positionX", "positionY", "scale", "rotation",
                                              "alpha",    "color",     "active",    "sprite"};

}  // namespace

void Animator::describe(ClassBuilder<Animator>& c) {
  c.field("defaultState", &Animator::defaultState).field("speed", &Animator::speed).field("states", &Animator::states);
}
ED_REGISTER(Animator, "");

// The description is read once, on first use, with a log line for each part it cannot use.
void Animator::parseStates() const {
  if (parsedOnce_) return;
  parsedOnce_ = true;
  std::string where = "Animator on " + node()->path() + ": ";
  if (states.isNull()) return;
  if (!states.isObject()) return Log::warning(where + "\"states\" is not an object");
  for (auto& [name, body] : states.members()) {
    State s;
    s.name = name;
    // Lengths of zero or less are refused and the default 1 stays, because update() and
    // normalizedTime() divide by it.
    if (const Json* v = body.get("length"); v && v->isNumber() && v->asNumber() > 0) s.length = float(v->asNumber());
    if (const Json* v = body.get("loop")) s.loop = v->asBool();
    if (const Json* v = body.get("next")) s.next = v->asString();
    const Json* tracks = body.get("tracks");
    for (const Json& t : tracks && tracks->isArray() ? tracks->items() : std::vector<Json>{}) {
      Track track;
      if (const Json* p = t.get("path")) track.path = p->asString();
      if (const Json* p = t.get("property")) track.property = p->asString();
      if (std::find(kProperties.begin(), kProperties.end(), track.property) == kProperties.end()) {
        Log::warning(where + "state " + name + " has a track of unknown property \"" + track.property + "\"");
        continue;
      }
      const Json* keys = t.get("keys");
      for (const Json& k : keys && keys->isArray() ? keys->items() : std::vector<Json>{}) {
        if (!k.isArray() || k.size() < 2 || !k.items()[0].isNumber()) continue;
        Key key;
        key.time = float(k.items()[0].asNumber());
        // Up to four numbers follow the time and absent ones stay 0: [1.5, 40, -20] gives time 1.5
        // and values 40, -20, 0, 0.
        for (size_t i = 1; i < k.size() && i <= 4; ++i) key.values[i - 1] = float(k.items()[i].asNumber());
        key.text = k.items()[1].asString();
        track.keys.push_back(key);
      }
      std::stable_sort(track.keys.begin(), track.keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
      // applyTrack() reads keys[0] without a check, so a track without usable keys must not get
      // in.
      if (!track.keys.empty()) s.tracks.push_back(std::move(track));
    }
    parsed_.push_back(std::move(s));
  }
}

const Animator::State* Animator::find(const std::string& name) const {
  for (auto& s : parsed_)
    if (s.name == name) return &s;
  return nullptr;
}

bool Animator::hasState(const std::string& state) const {
  parseStates();
  return find(state) != nullptr;
}

void Animator::play(const std::string& state, float normalizedTime) {
  parseStates();
  const State* s = find(state);
  if (!s) return Log::warning("Animator on " + node()->path() + ": no state \"" + state + "\"");
  current_ = state;
  // Negative starts become 0; 0.5 in a state of length 2 gives 1 second.
  elapsed_ = std::max(0.0f, normalizedTime) * s->length;
  apply(*s, elapsed_);
}

float Animator::normalizedTime() const {
  const State* s = find(current_);
  return s ? elapsed_ / s->length : 0;
}

void Animator::onEnable() {
  parseStates();
  std::string first = !defaultState.empty() ? defaultState : parsed_.empty() ? "" : parsed_.front().name;
  if (!first.empty()) play(first);
}

void Animator::update() {
  const State* s = find(current_);
  if (!s) return;
  elapsed_ += world().time().deltaTime() * speed;
  if (!s->loop && elapsed_ >= s->length && !s->next.empty() && find(s->next)) {
    // play() resets elapsed_ to 0, so the overshoot is saved first and put back after: with length
    // 2 and elapsed 2.1, the next state starts at about 0.1 and the timing does not drift.
    float over = elapsed_ - s->length;
    std::string next = s->next;
    play(next);
    elapsed_ = over;
    if (const State* n = find(current_)) apply(*n, elapsed_);
    return;
  }
  // Only the sampling time is wrapped or capped; elapsed_ runs on so that normalizedTime() can
  // pass 1.
  apply(*s, s->loop ? std::fmod(elapsed_, s->length) : std::min(elapsed_, s->length));
}

void Animator::apply(const State& state, float seconds) {
  for (const Track& t : state.tracks) applyTrack(t, seconds);
}

void Animator::applyTrack(const Track& track, float seconds) {
  Node* target = node()->find(track.path);
  if (!target) return;
  // The last key at or before SECONDS, and how far we are towards the one after it.
  size_t i = 0;
  while (i + 1 < track.keys.size() && track.keys[i + 1].time <= seconds) ++i;
  // With keys at 0 and 1.5 seconds and 0.75 asked for, t is 0.5, so 0 to 40 gives 20. After the
  // last key b is a itself, and t stays 0 there and for keys of equal time, which also avoids
  // dividing by zero.
  const Key& a = track.keys[i];
  const Key& b = i + 1 < track.keys.size() ? track.keys[i + 1] : a;
  float t = b.time > a.time ? std::clamp((seconds - a.time) / (b.time - a.time), 0.0f, 1.0f) : 0;
  if (seconds < a.time) t = 0;
  auto value = [&](int k) { return lerp(a.values[k], b.values[k], t); };
  const std::string& p = track.property;
  RectTransform& r = target->rect;
  if (p == "position") r.position = {value(0), value(1)};
  else if (p == "positionX") r.position.x = value(0);
  else if (p == "positionY") r.position.y = value(0);
  else if (p == "scale") r.scale = {value(0), value(1)};
  else if (p == "rotation") r.rotation = value(0);
  else if (p == "active") target->setActive(a.values[0] != 0);
  else if (p == "sprite") {
    // Setting only on a change keeps a held sprite key from calling setSprite() every frame.
    if (auto* img = target->getComponent<Image>(); img && img->sprite != a.text) img->setSprite(a.text);
  } else if (auto* g = target->getComponent<Graphic>()) {
    if (p == "alpha") g->color.a = value(0);
    else g->color = {value(0), value(1), value(2), value(3)};
  }
}

}  // namespace ed
