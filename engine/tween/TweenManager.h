#pragma once
// Tweens bound to nodes: local move, scale, z rotation, and custom setters (image alpha and
// colour, typing a text) that the presentation layer builds on. A tween dies with its node;
// callbacks never run for a dead node or dead owner. Adding or killing tweens from a callback is
// safe. Storage is a slot pool, so a running tween allocates nothing per frame.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace ed {

class TweenManager;

// A handle to one tween: reads as not alive once it completed or was killed.
class Tween {
 public:
  Tween() = default;
  bool alive() const;
  void kill(bool complete = false) const;  // COMPLETE: jump to the end value and run onComplete
  Tween& setEase(Ease ease);
  Tween& setDelay(float seconds);
  Tween& onComplete(std::function<void()> fn);
  Tween& onKill(std::function<void()> fn);
  // Callbacks only run while OWNER lives too (the component that started the tween).
  Tween& setOwner(Component* owner);

 private:
  friend class TweenManager;
  Tween(TweenManager* m, uint32_t slot, uint32_t gen) : manager_(m), slot_(slot), gen_(gen) {}
  TweenManager* manager_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t gen_ = 0;
};

enum class TweenKind : uint8_t { MoveX, MoveY, Move, Scale, Rotate, Custom };

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();

  Tween moveX(Node* node, float to, float duration);
  Tween moveY(Node* node, float to, float duration);
  Tween move(Node* node, Vec2 to, float duration);
  Tween scale(Node* node, Vec2 to, float duration);
  Tween scale(Node* node, float to, float duration) { return scale(node, Vec2{to, to}, duration); }
  Tween rotate(Node* node, float toDegrees, float duration);  // the shortest way round
  // APPLY receives the eased progress 0…1 each frame (from its start value, captured by the
  // caller). Used for alpha, colour and typing.
  Tween custom(Node* node, float duration, std::function<void(float)> apply);

  // Kills every tween on NODE (optionally completing them first).
  void killAll(const Node* node, bool complete = false);
  size_t activeCount() const { return active_.size(); }

  void update(float dt);

 private:
  friend class Tween;
  // What every frame touches, kept small and contiguous; callbacks live apart in Extra.
  struct Data {
    uint32_t gen = 1;
    bool live = false;
    bool started = false;
    bool hasOwner = false;
    TweenKind kind = TweenKind::Move;
    Ease ease = Ease::OutQuad;
    Ref<Node> node;
    Node* target = nullptr;  // NODE resolved; trusted while no object has died since (resolvedAt_)
    float delay = 0;
    float duration = 0;
    float elapsed = 0;
    Vec2 from, to;
  };
  struct Extra {
    Ref<Component> owner;
    std::function<void(float)> apply;
    std::function<void()> onComplete, onKill;
  };

  Tween add(Node* node, TweenKind kind, Vec2 to, float duration);
  Data* data(uint32_t slot, uint32_t gen);
  void begin(Data& d, Node& n);
  void apply(Data& d, Node& n, float t);
  void finish(uint32_t slot, bool complete, bool runCallbacks);
  bool callbacksAllowed(const Data& d) const;
  void resolveTargets(size_t from);

  std::vector<Data> slots_;
  std::vector<Extra> extras_;  // parallel to slots_
  std::vector<uint32_t> free_;
  std::vector<uint32_t> active_;
  bool updating_ = false;
  bool finishedDuringUpdate_ = false;
  uint64_t resolvedAt_ = ~uint64_t(0);  // the object table's removal count the targets were resolved at
};

}  // namespace ed
