/*
 * Connects the frames, the close-ups and the puzzles inside them, then keeps the tally. start()
 * attaches the tap handlers and listens to the OverEvent of each puzzle it finds, counting them in
 * puzzles_. Later each report lands in reported(), which adds the close-up's name to solved_ and
 * refreshes the label.
 */
#include "game/puzzles/puzzleGallery.h"

#include <vector>

#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/rooms/ChildNamed.h"
#include "game/rooms/baseGuizi.h"
#include "game/services/NewEventInterface.h"
#include "game/services/audioManager.h"

using ed::Node;

void puzzleGallery::describe(ed::ClassBuilder<puzzleGallery>& c) { c.field("level", &puzzleGallery::level); }
ED_REGISTER(puzzleGallery, "");

// cur_level is shared through GameManager, and nothing here puts the earlier value back.
void puzzleGallery::awake() { GameManager::cur_level = level; }

void puzzleGallery::start() {
  ed::Ref<puzzleGallery> self(this);
  if (Node* buttons = childNamed(node(), "buttons"))
    for (Node* button : buttons->children())
      NewEventInterface::AddOnEvent(button, [self](Node* tapped) {
        if (auto* live = self.get()) live->open(tapped);
      });
  Node* closeups = childNamed(node(), "closeups");
  if (!closeups) return;
  for (Node* closeup : closeups->children()) {
    if (Node* back = childNamed(closeup, "return"))
      NewEventInterface::AddOnEvent(back, [self](Node* tapped) {
        if (auto* live = self.get()) live->close(tapped);
      });
    std::vector<baseGuizi*> found;
    closeup->getComponentsInChildren(found, true);
    for (baseGuizi* puzzle : found) {
      // A puzzle reports under its close-up's name, copied into the callback, so solved_ and
      // puzzles_ agree when each close-up holds one puzzle.
      std::string name = closeup->name();
      puzzle->OverEvent.add(this, [self, name] {
        if (auto* live = self.get()) live->reported(name);
      });
      ++puzzles_;
    }
  }
  showCount();
}

void puzzleGallery::open(Node* button) {
  if (auto* audio = audioManager::GetInstance()) audio->PlaySoundEffect("music/btnCommon");
  if (Node* shown = childNamed(childNamed(node(), "closeups"), button->name())) shown->setActive(true);
}

void puzzleGallery::close(Node* back) {
  if (auto* audio = audioManager::GetInstance()) audio->PlaySoundEffect("music/btnCommon");
  // This hides the button's parent, so "return" has to sit directly under its close-up.
  back->parent()->setActive(false);
}

void puzzleGallery::reported(const std::string& puzzle) {
  // insert() yields false for a name already in the set, so a repeated report is logged and the
  // count stays put.
  if (!solved_.insert(puzzle).second) {
    ed::Log::warning("puzzle gallery: " + puzzle + " reported again");
    return;
  }
  ed::Log::info("puzzle gallery: " + puzzle + " solved (" + std::to_string(solved_.size()) + " of " +
                std::to_string(puzzles_) + ")");
  if (int(solved_.size()) == puzzles_) ed::Log::info("puzzle gallery: all " + std::to_string(puzzles_) + " solved");
  showCount();
}

void puzzleGallery::showCount() {
  Node* label = childNamed(node(), "count");
  if (auto* text = label ? label->getComponent<ed::Text>() : nullptr)
    text->text = std::to_string(solved_.size()) + " / " + std::to_string(puzzles_);
}
