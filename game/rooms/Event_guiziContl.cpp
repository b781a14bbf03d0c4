/*
 * Animates a cabinet close-up through tweens on its child "root". Showing the panel grows "root"
 * to full size and then reveals "return"; a tap shrinks it and, once that ends, asks CloseUp to go
 * back. isInit separates the first showing, when onEnable runs before start, from later ones. The
 * tween callbacks hold a Ref, so a close-up destroyed meanwhile is skipped.
 */
#include "game/rooms/Event_guiziContl.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/rooms/CloseUp.h"
#include "game/services/audioManager.h"

using ed::Node;

namespace {
constexpr float kBackdropAlpha = 0.7f;
constexpr float kCloseSeconds = 0.2f;
}  // namespace

void Event_guiziContl::describe(ed::ClassBuilder<Event_guiziContl>& c) {
  c.field("CallObjName", &Event_guiziContl::CallObjName).panel()
      .field("openOverMethod", &Event_guiziContl::openOverMethod).handlerIn("CallObjName");
}
ED_REGISTER(Event_guiziContl, "");

void Event_guiziContl::onEnable() {
  if (!root) root = node()->find("root");
  Node* shown = root.get();
  if (!shown) return;
  // Only the first showing needs the zero scale set; afterwards the closing tween has left "root"
  // at 0.
  if (!isInit) {
    if (auto* image = node()->getComponent<ed::Image>()) image->color.a = kBackdropAlpha;
    shown->rect.scale = {0, 0};
  }
  ed::Ref<Event_guiziContl> self(this);
  world().tweens()
      .scale(shown, 1.0f, GameManager::sceneAnimTime)
      .setEase(ed::Ease::OutBack)
      .setOwner(this)
      .onComplete([self] {
        // Looked up when the tween ends, because start sets returnBtn after onEnable has begun the
        // tween.
        if (Node* btn = self ? self->returnBtn.get() : nullptr) btn->setActive(true);
      });
}

void Event_guiziContl::start() {
  returnBtn = node()->find("return");
  if (Node* btn = returnBtn.get()) btn->setActive(false);
  root = node()->find("root");
  CloseUp::bindReturn(returnBtn.get(), this);
  CallObj = CloseUp::tellOpened(CallObjName, openOverMethod);
  isInit = true;
  initChildRoot();
}

void Event_guiziContl::initChildRoot() { CloseUp::restoreSavedStates(root.get()); }

void Event_guiziContl::Click(Node* tapped) {
  Node* btn = returnBtn.get();
  if (!tapped || tapped != btn) return;
  // Hidden at once so a second tap cannot start another closing tween.
  btn->setActive(false);
  if (auto* audio = audioManager::GetInstance()) audio->PlaySoundEffect("music/btnCommon");
  Node* shown = root.get();
  if (!shown) return over();
  ed::Ref<Event_guiziContl> self(this);
  world().tweens().scale(shown, 0.0f, kCloseSeconds).setEase(ed::Ease::InBack).setOwner(this).onComplete([self] {
    if (auto* live = self.get()) live->over();
  });
}

void Event_guiziContl::over() { CloseUp::goBack(node()); }
