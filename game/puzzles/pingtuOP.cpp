/*
 * Keeps which piece lies at which position in numb and makes the tiles' pictures follow it.
 * start() fills numb, then finds the tiles and draws them; after that a first tap selects, and a
 * second one swaps two entries of numb, redraws both tiles and runs check(). The tiles stay where
 * they are; only which picture is active changes.
 */
#include "game/puzzles/pingtuOP.h"

#include <charconv>

#include "engine/ui/Outline.h"
#include "game/puzzles/SolvedChime.h"
#include "game/services/NewEventInterface.h"
#include "game/services/audioManager.h"

using ed::Node;

void pingtuOP::describe(ed::ClassBuilder<pingtuOP>& c) {
  c.field("ansStr", &pingtuOP::ansStr).field("maxBtn", &pingtuOP::maxBtn);
}
ED_REGISTER(pingtuOP, "baseGuizi");

ed::Ref<Node>& pingtuOP::tile(int k) {
  ed::Ref<Node>* tiles[TileLayout::kPositions] = {&btn1,  &btn2,  &btn3,  &btn4,  &btn5,  &btn6,
                                                  &btn7,  &btn8,  &btn9,  &btn10, &btn11, &btn12,
                                                  &btn13, &btn14, &btn15, &btn16};
  return *tiles[k - 1];
}

// The whole name must be a number from 1 to 16: "12" gives 12, while "12a" stops at the letter and
// "17" is out of range, so both give 0.
int pingtuOP::position(const Node* tile) {
  if (!tile) return 0;
  const std::string& name = tile->name();
  int k = 0;
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), k);
  if (ec != std::errc() || end != name.data() + name.size() || k < 1 || k > TileLayout::kPositions) return 0;
  return k;
}

void pingtuOP::start() {
  baseGuizi::start();
  ansArray = TileLayout::parseAnswer(ansStr, maxBtn);
  // This must come before the drawing loop below, which reads numb.
  startLayout();
  ed::Ref<pingtuOP> self(this);
  for (int k = 1; k <= TileLayout::kPositions; ++k) {
    tile(k) = node()->find(std::to_string(k));
    if (Node* t = tile(k).get())
      NewEventInterface::AddOnEvent(t, [self](Node* tapped) {
        if (auto* live = self.get()) live->Click(tapped);
      });
  }
  for (Node* child : node()->children()) initBtnNumb(child);
}

void pingtuOP::startLayout() {
  for (int k = 1; k <= TileLayout::kPositions; ++k) numb[k - 1] = k;
}

void pingtuOP::Click(Node* tr) {
  if (!tr) return;
  if (auto* audio = audioManager::GetInstance()) audio->PlaySoundEffect("music/btnCommon");
  Node* selected = seleOBJ.get();
  if (tr == selected) {
    seleOBJ = nullptr;
    hideOutLine(tr);
    return;
  }
  if (!selected) {
    seleOBJ = tr;
    showOutLin(tr);
    return;
  }
  if (maySwap(tr)) swapWithSelected(tr);
}

bool pingtuOP::maySwap(Node*) { return true; }

// Both pieces are read before either is written, or one would be lost. With pieces 3 and 5 at
// home, selecting tile 3 and tapping tile 5 leaves numb[2] = 5 and numb[4] = 3. Redrawing also
// switches both outlines off.
void pingtuOP::swapWithSelected(Node* tr) {
  Node* selected = seleOBJ.get();
  int mine = GetNumb(position(selected));
  int theirs = GetNumb(position(tr));
  SetNumb(selected, theirs);
  SetNumb(tr, mine);
  initBtnNumb(tr);
  initBtnNumb(selected);
  seleOBJ = nullptr;
  check();
}

int pingtuOP::GetNumb(int k) const { return k >= 1 && k <= TileLayout::kPositions ? numb[k - 1] : 0; }

void pingtuOP::SetNumb(Node* go, int nmb) {
  if (int k = position(go)) numb[k - 1] = nmb;
}

void pingtuOP::initBtnNumb(Node* go) {
  init(go);
  std::string piece = std::to_string(GetNumb(position(go)));
  for (Node* picture : go->children())
    if (picture->name() == piece) picture->setActive(true);
}

// Our pictures carry no material of their own, so switching the highlight off is all the clearing
// there is.
void pingtuOP::init(Node* go) {
  for (Node* picture : go->children()) picture->setActive(false);
  setOutline(go, false);
}

void pingtuOP::showOutLin(Node* go) { setOutline(go, true); }

void pingtuOP::hideOutLine(Node* go) { setOutline(go, false); }

void pingtuOP::setOutline(Node* go, bool on) {
  for (Node* picture : go->children())
    if (auto* outline = picture->getComponent<ed::Outline>()) outline->setEnabled(on);
}

// Runs only after a swap, so a starting layout that already matches does not complete by itself.
void pingtuOP::check() {
  if (!TileLayout::matches(numb, ansArray)) return;
  SolvedChime::play();
  onOpen();
}
