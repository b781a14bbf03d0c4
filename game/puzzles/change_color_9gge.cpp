/*
 * Runs a lights board in which a cell's lit and dark pictures are toggled together. A tap flips
 * its own cell and the neighbours given by LightsGrid, then check() looks for the winning pattern
 * and completes through onOpen(). start() finds the nodes and binds the taps, then sets isInit,
 * which lets later showings reset the board. A tap on the overlay's own node closes it.
 */
#include "game/puzzles/change_color_9gge.h"

#include "game/puzzles/LightsGrid.h"
#include "game/puzzles/PuzzleOverlay.h"
#include "game/puzzles/SolvedChime.h"
#include "game/rooms/ChildNamed.h"
#include "game/services/NewEventInterface.h"
#include "game/services/audioManager.h"

using ed::Node;

void change_color_9gge::describe(ed::ClassBuilder<change_color_9gge>&) {}
ED_REGISTER(change_color_9gge, "baseGuizi");

ed::Ref<Node>& change_color_9gge::button(int k) {
  ed::Ref<Node>* buttons[9] = {&btn1, &btn2, &btn3, &btn4, &btn5, &btn6, &btn7, &btn8, &btn9};
  return *buttons[k - 1];
}

void change_color_9gge::onEnable() {
  // Until start() has found the two roots there is nothing to reset; each showing after that
  // begins with all lamps dark.
  if (isInit) allDark();
  PuzzleOverlay::show(*this);
}

// Both halves are reset because changeState() flips each one from its own state: a pair out of
// step would stay so.
void change_color_9gge::allDark() {
  if (Node* lit = LightRoot.get())
    for (Node* c : lit->children()) c->setActive(false);
  if (Node* dark = extinctRoot.get())
    for (Node* c : dark->children()) c->setActive(true);
}

void change_color_9gge::start() {
  baseGuizi::start();
  LightRoot = node()->find("dianLiangRoot");
  // The trailing space is part of the name looked up.
  extinctRoot = node()->find("ximieRoot ");
  // The handlers keep a Ref instead of a bare this, so a tap after the component is destroyed
  // finds null and does nothing.
  ed::Ref<change_color_9gge> self(this);
  for (int k = 1; k <= 9; ++k) {
    button(k) = node()->find("btnRoot/" + std::to_string(k));
    if (Node* b = button(k).get())
      NewEventInterface::AddOnEvent(b, [self](Node* tapped) {
        if (auto* live = self.get()) live->Click(tapped);
      });
  }
  Mask = node();
  NewEventInterface::AddOnEvent(node(), [self](Node* tapped) {
    if (auto* live = self.get()) live->Click1(tapped);
  });
  isInit = true;
}

void change_color_9gge::Click(Node* tr) {
  if (isPass || !tr) return;
  if (auto* audio = audioManager::GetInstance()) audio->PlaySoundEffect("music/btnCommon");
  // A button's name serves as both picture name and cell number: "5" flips 5, then 2, 4, 6 and 8.
  // A name that is not a number reads as 0, which has no neighbours.
  changeState(tr->name());
  changeOther(std::atoi(tr->name().c_str()));
  check();
}

void change_color_9gge::changeState(const std::string& str) {
  if (Node* lit = childNamed(LightRoot.get(), str)) lit->setActive(!lit->activeSelf());
  if (Node* dark = childNamed(extinctRoot.get(), str)) dark->setActive(!dark->activeSelf());
}

void change_color_9gge::changeOther(int index) {
  for (int k : LightsGrid::neighbours(index)) changeState(std::to_string(k));
}

// Every lit picture but the centre's on, the centre's off, and the preconditions (if any) met.
void change_color_9gge::check() {
  Node* lit = LightRoot.get();
  if (!lit) return;
  for (Node* c : lit->children())
    if (c->name() != "5" && !c->activeSelf()) return;
  Node* centre = childNamed(lit, "5");
  // Without a centre picture the board cannot count as solved.
  if (!centre || centre->activeSelf()) return;
  // The pattern alone is not enough where the level asks for the step that shows it: the lamps
  // stay as they are and playable, and the same pattern solves once the step is done.
  if (!GetCanOp()) return;
  SolvedChime::play();
  onOpen();
  // From here on Click() ignores the lamps, while Click1() can still close the overlay.
  isPass = true;
}

void change_color_9gge::Click1(Node* tr) {
  if (tr && tr == Mask.get()) PuzzleOverlay::close(*this);
}
