#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace ed {

// ---------------------------------------------------------------- handle

bool Tween::alive() const { return manager_ && manager_->data(slot_, gen_); }

void Tween::kill(bool complete) const {
  if (manager_ && manager_->data(slot_, gen_)) manager_->finish(slot_, complete, true);
}

Tween& Tween::setEase(Ease ease) {
  if (auto* d = manager_ ? manager_->data(slot_, gen_) : nullptr) d->ease = ease;
  return *this;
}
Tween& Tween::setDelay(float seconds) {
  if (auto* d = manager_ ? manager_->data(slot_, gen_) : nullptr) d->delay = seconds;
  return *this;
}
Tween& Tween::onComplete(std::function<void()> fn) {
  if (manager_ && manager_->data(slot_, gen_)) manager_->extras_[slot_].onComplete = std::move(fn);
  return *this;
}
Tween& Tween::onKill(std::function<void()> fn) {
  if (manager_ && manager_->data(slot_, gen_)) manager_->extras_[slot_].onKill = std::move(fn);
  return *this;
}
Tween& Tween::setOwner(Component* owner) {
  if (auto* d = manager_ ? manager_->data(slot_, gen_) : nullptr) {
    manager_->extras_[slot_].owner = owner;
    d->hasOwner = true;
  }
  return *this;
}

// ---------------------------------------------------------------- manager

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

TweenManager::Data* TweenManager::data(uint32_t slot, uint32_t gen) {
  if (slot >= slots_.size()) return nullptr;
  Data& d = slots_[slot];
  return d.live && d.gen == gen ? &d : nullptr;
}

Tween TweenManager::add(Node* node, TweenKind kind, Vec2 to, float duration) {
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = uint32_t(slots_.size());
    slots_.emplace_back();
    extras_.emplace_back();
  }
  Data& d = slots_[slot];
  uint32_t gen = d.gen;
  d = Data{};
  d.gen = gen;
  d.live = true;
  d.kind = kind;
  d.node = node;
  d.target = node;
  d.to = to;
  d.duration = std::max(duration, 0.0f);
  active_.push_back(slot);
  return Tween(this, slot, gen);
}

Tween TweenManager::moveX(Node* node, float to, float duration) { return add(node, TweenKind::MoveX, {to, 0}, duration); }
Tween TweenManager::moveY(Node* node, float to, float duration) { return add(node, TweenKind::MoveY, {0, to}, duration); }
Tween TweenManager::move(Node* node, Vec2 to, float duration) { return add(node, TweenKind::Move, to, duration); }
Tween TweenManager::scale(Node* node, Vec2 to, float duration) { return add(node, TweenKind::Scale, to, duration); }
Tween TweenManager::rotate(Node* node, float to, float duration) { return add(node, TweenKind::Rotate, {to, 0}, duration); }

Tween TweenManager::custom(Node* node, float duration, std::function<void(float)> fn) {
  Tween t = add(node, TweenKind::Custom, {}, duration);
  extras_[t.slot_].apply = std::move(fn);
  return t;
}

// Start values are taken when the tween first runs, as designers expect of a delayed tween.
void TweenManager::begin(Data& d, Node& n) {
  d.started = true;
  switch (d.kind) {
    case TweenKind::MoveX:
    case TweenKind::MoveY:
    case TweenKind::Move: d.from = n.rect.position; break;
    case TweenKind::Scale: d.from = n.rect.scale; break;
    case TweenKind::Rotate: {
      d.from = {n.rect.rotation, 0};
      float delta = std::fmod(d.to.x - d.from.x, 360.0f);
      if (delta > 180) delta -= 360;
      if (delta < -180) delta += 360;
      d.to.x = d.from.x + delta;
      break;
    }
    case TweenKind::Custom: break;
  }
}

void TweenManager::apply(Data& d, Node& n, float t) {
  float e = applyEase(d.ease, t);
  switch (d.kind) {
    case TweenKind::MoveX: n.rect.position.x = lerp(d.from.x, d.to.x, e); break;
    case TweenKind::MoveY: n.rect.position.y = lerp(d.from.y, d.to.y, e); break;
    case TweenKind::Move: n.rect.position = {lerp(d.from.x, d.to.x, e), lerp(d.from.y, d.to.y, e)}; break;
    case TweenKind::Scale: n.rect.scale = {lerp(d.from.x, d.to.x, e), lerp(d.from.y, d.to.y, e)}; break;
    case TweenKind::Rotate: n.rect.rotation = lerp(d.from.x, d.to.x, e); break;
    case TweenKind::Custom:
      if (auto& fn = extras_[&d - slots_.data()].apply) fn(e);
      break;
  }
}

bool TweenManager::callbacksAllowed(const Data& d) const {
  return d.node.alive() && (!d.hasOwner || extras_[&d - slots_.data()].owner.alive());
}

void TweenManager::finish(uint32_t slot, bool complete, bool runCallbacks) {
  Data& d = slots_[slot];
  if (!d.live) return;
  Node* n = d.node.get();
  if (complete && n) {
    if (!d.started) begin(d, *n);
    apply(d, *n, 1);
  }
  bool allowed = runCallbacks && callbacksAllowed(d);
  d.live = false;
  ++d.gen;
  Extra& x = extras_[slot];
  auto onComplete = std::move(x.onComplete);
  auto onKill = std::move(x.onKill);
  x = Extra{};
  if (!updating_) {
    std::erase(active_, slot);
    free_.push_back(slot);
  } else {
    finishedDuringUpdate_ = true;  // left in the active list until the pass ends
  }
  // the slot may be reused by a tween the callback starts, so nothing of D is touched after this
  if (allowed && complete && onComplete) onComplete();
  if (allowed && onKill) onKill();
}

// The node's tweens are listed before any is finished: finishing one outside an update takes it
// out of the active list, and its callbacks may start new tweens in freed slots, so walking the
// list while finishing would skip some and could finish a newcomer.
void TweenManager::killAll(const Node* node, bool complete) {
  std::vector<std::pair<uint32_t, uint32_t>> doomed;  // slot, generation
  for (uint32_t slot : active_)
    if (slots_[slot].live && slots_[slot].node.get() == node) doomed.emplace_back(slot, slots_[slot].gen);
  for (auto [slot, gen] : doomed)
    if (data(slot, gen)) finish(slot, complete, true);
}

// Resolving every tween's node through its Ref is a random read of the object table per tween;
// since nodes die far more rarely than frames pass, the pointers resolved once stay in use until
// some object dies (a callback below may kill one too, so the count is looked at each time).
void TweenManager::resolveTargets(size_t from) {
  for (size_t i = from; i < active_.size(); ++i) {
    Data& d = slots_[active_[i]];
    if (d.live) d.target = d.node.get();
  }
  resolvedAt_ = gLiveObjects->removals();
}

void TweenManager::update(float dt) {
  updating_ = true;
  size_t count = active_.size();  // tweens added by callbacks start next frame
  for (size_t i = 0; i < count; ++i) {
    uint32_t slot = active_[i];
    Data& d = slots_[slot];
    if (!d.live) continue;
    if (gLiveObjects && gLiveObjects->removals() != resolvedAt_) resolveTargets(i);
    Node* n = d.target;
    if (!n) {  // the node died: the tween goes quietly
      finish(slot, false, false);
      continue;
    }
    float step = dt;
    if (d.delay > 0) {
      d.delay -= step;
      if (d.delay > 0) continue;
      step = -d.delay;
      d.delay = 0;
    }
    if (!d.started) begin(d, *n);
    d.elapsed += step;
    if (d.elapsed >= d.duration) {
      finish(slot, true, true);
      continue;
    }
    apply(slots_[slot], *n, slots_[slot].elapsed / slots_[slot].duration);
  }
  updating_ = false;
  if (!finishedDuringUpdate_) return;  // most frames nothing ends: skip a second pass over every tween
  finishedDuringUpdate_ = false;
  // compact: dead tweens leave the active list and their slots are reused
  size_t out = 0;
  for (size_t i = 0; i < active_.size(); ++i) {
    uint32_t slot = active_[i];
    if (slots_[slot].live) active_[out++] = slot;
    else free_.push_back(slot);
  }
  active_.resize(out);
}

}  // namespace ed
