/*
 * Answers a wrong action with a sound and a short, fading sideways shake. play() picks the node
 * through shown(), gives it a shaker component on first use and starts the tween there. Later
 * shakes of that node therefore share one restX_ and one tween.
 */
#include "game/rooms/WrongShake.h"

#include <cmath>
#include <numbers>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/services/audioManager.h"

using ed::Node;

ED_REGISTER(WrongShake, "");

namespace {

bool drawsPicture(const Node* node) {
  const auto* image = node->getComponent<ed::Image>();
  return image && image->enabled() && !image->sprite.empty() && image->color.a > 0;
}

bool showsPicture(const Node* node) {
  if (!node->activeSelf()) return false;
  if (drawsPicture(node)) return true;
  for (size_t i = 0; i < node->childCount(); ++i)
    if (showsPicture(node->child(i))) return true;
  return false;
}

}  // namespace

Node* WrongShake::shown(Node* spot) {
  if (!spot) return nullptr;
  if (showsPicture(spot)) return spot;
  // Ancestors are tested for their own picture alone; counting their children too would let an
  // unrelated sibling's picture qualify them.
  for (Node* up = spot->parent(); up; up = up->parent())
    if (drawsPicture(up)) return up;
  return spot;
}

Node* WrongShake::play(Node* spot) {
  if (auto* audio = audioManager::GetInstance()) audio->PlaySoundEffect(kSound);
  Node* target = shown(spot);
  if (!target) return nullptr;
  auto* shaker = target->getComponent<WrongShake>();
  if (!shaker) shaker = target->addComponent<WrongShake>();
  shaker->shake();
  return target;
}

void WrongShake::shake() {
  Node* n = node();
  // restX_ is read only while no shake runs, since mid-shake the position includes the offset.
  if (tween_.alive())
    tween_.kill();
  else
    restX_ = n->rect.position.x;
  ed::Ref<Node> target(n);
  float rest = restX_;
  auto place = [target, rest](float t) {
    // At t = 1/12 the sine is 1 and the offset 8 * 11/12, about 7.3; at t = 1 it has faded to 0.
    if (Node* live = target.get())
      live->rect.position.x = rest + kAmplitude * (1 - t) * std::sin(t * 2 * std::numbers::pi_v<float> * kSwings);
  };
  tween_ = world().tweens().custom(n, kSeconds, place).setEase(ed::Ease::Linear).onKill([target, rest] {
    if (Node* live = target.get()) live->rect.position.x = rest;
  });
  tween_.onComplete([target, rest] {
    if (Node* live = target.get()) live->rect.position.x = rest;
  });
}
