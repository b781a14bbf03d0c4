/*
 * Decides when the ending plays, and swaps the home screen out and back in around it. start()
 * plays it by itself if isDue(), and replay() plays it on request; both go through play(). play()
 * hides the home screen's children through stepAside(), and the panel's `onFinished` leads to
 * finished(), which brings them back and opens the level select. `panel_` marks an ending in
 * progress, and `hidden_` holds what must be shown again.
 */
#include "game/menus/gameEnding.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/core/GameManager.h"
#include "game/menus/LevelPanel.h"
#include "game/menus/PanelKit.h"
#include "game/menus/endingPanel.h"
#include "game/menus/homePanel.h"
#include "game/menus/levelSelectButton.h"
#include "game/services/PanelManager.h"

namespace {
const char* const kPanelRoot = "Canvas_scene/PanelRoot";
}

void gameEnding::describe(ed::ClassBuilder<gameEnding>& c) {
  c.field("replayButton", &gameEnding::replayButton).handler("play", &gameEnding::play).handler("replay", &gameEnding::replay);
}
ED_REGISTER(gameEnding, "");

// Static, with no component to ask, hence World::current() instead of world().
bool gameEnding::isDue() {
  return GameManager::GetPassLevel(GameManager::Max_level) &&
         ed::World::current().prefs().getInt(kShownKey, 0) != 1;
}

void gameEnding::start() {
  PanelKit::setActive(replayButton.get(), world().prefs().getInt(kShownKey, 0) == 1);
  PanelKit::bindTap(this, replayButton.get(), &gameEnding::replay);
  // The home screen starts in the same frame; let it finish setting itself up first.
  if (isDue()) startRoutine(playNextFrame());
}

ed::Routine gameEnding::playNextFrame() {
  co_await ed::NextFrame{};
  play();
}

void gameEnding::replay(ed::Node*) {
  PanelKit::buttonSound();
  play();
}

void gameEnding::play() {
  if (panel_) return;  // already on screen
  // Written before the panel is opened, so an attempt that fails below also counts as shown and
  // isn't repeated automatically.
  world().prefs().setInt(kShownKey, 1);
  ed::Node* parent = world().find(kPanelRoot);
  if (!parent) {
    ed::Log::warning("gameEnding: no " + std::string(kPanelRoot) + " to show the ending on");
    return;
  }
  ed::Node* panel = PanelManager::GetInstance()->LoadOther(kTemplate, parent);
  auto* ending = panel ? panel->getComponent<endingPanel>() : nullptr;
  if (!ending) {
    ed::Log::warning("gameEnding: the ending " + kTemplate + " did not open");
    // A panel without the endingPanel component could never report its end, so it is removed
    // again.
    if (panel) world().destroy(panel);
    return;
  }
  panel_ = panel;
  panel->setAsLastSibling();
  ed::Ref<gameEnding> self(this);
  ending->onFinished = [self] {
    if (gameEnding* live = self.get()) live->finished();
  };
  stepAside();
}

// The ending lies under the home screen in the scene canvas (where conversations play), so the
// home screen's own pictures and buttons go while it runs.
void gameEnding::stepAside() {
  homePanel* home = homePanel::instance.get();
  if (!home) return;
  for (ed::Node* child : home->node()->children()) {
    // Our own node stays active. Children that are already inactive aren't recorded, so comeBack()
    // won't reveal them: of four children with one inactive, three go into `hidden_`.
    if (child == node() || !child->activeSelf()) continue;
    child->setActive(false);
    hidden_.push_back(child);
  }
}

void gameEnding::comeBack() {
  for (const ed::Ref<ed::Node>& child : hidden_)
    if (ed::Node* live = child.get()) live->setActive(true);
  hidden_.clear();
}

void gameEnding::finished() {
  // Cleared first so that play() accepts a new request; the ending panel destroys its own node
  // after this callback returns.
  panel_.reset();
  comeBack();
  PanelKit::setActive(replayButton.get(), true);
  // Every door finished: the level select shows it.
  homePanel* home = homePanel::instance.get();
  if (!home || LevelPanel::instance) return;
  // The buttons are hidden before the level select loads, and shown again if it fails to open, so
  // the player isn't left on an empty screen.
  home->hied();
  if (!PanelManager::GetInstance()->LoadOther(levelSelectButton::kTemplate, home->node())) home->show();
}
