/*
 * Turns the answer stored in a puzzle component into taps and typing played through the game.
 * PuzzleAnswers::enter picks a helper by component kind, and the helper compares the puzzle's
 * present state with the answer and sends "tap", "type", "key" and "wait" lines through
 * LiveGame::run. A recipe may take the puzzle away as soon as it is solved, so the helpers hold it
 * by a Ref and look again between taps. A puzzle that has gone usually counts as solved, while a
 * missing part or a failed line gives false with the reason in why.
 */
#include "app/solver/PuzzleAnswers.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "app/solver/LiveGame.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/puzzles/Change_picture_op.h"
#include "game/puzzles/change_color_9gge.h"
#include "game/puzzles/click_by_one_by.h"
#include "game/puzzles/inputNumbPassWord.h"
#include "game/puzzles/jisuanqiPassWord.h"
#include "game/puzzles/move_fk.h"
#include "game/puzzles/inputPasword.h"
#include "game/puzzles/pic_R_L_move.h"
#include "game/puzzles/pic_UP_Down_move.h"
#include "game/puzzles/pic_ro.h"
#include "game/puzzles/pingtuOP.h"
#include "game/puzzles/pingtuOP_1.h"

namespace ed::app {
namespace {

// Component names that isPuzzle looks up as strings. Each one has its branch in enter, which is
// what lets canEnter simply ask isPuzzle, so a new kind needs both a name here and a branch there.
const char* const kPuzzleKinds[] = {"pingtuOP",         "pingtuOP_1",         "pic_ro",           "pic_R_L_move",
                                    "pic_UP_Down_move", "Change_picture_op",  "move_fk",          "change_color_9gge",
                                    "click_by_one_by",  "inputNumbPassWord",  "inputPasword",     "jisuanqiPassWord"};

// Taps part K of puzzle P until AT(p, k) holds, at most LIMIT times. The puzzle may complete and
// be taken away by its own recipe on the last tap (a door that opens closes its close-up), so it
// is held by a weak handle and looked at again after every tap.
template <class P>
bool tapUntil(LiveGame& game, Ref<P> puzzle, int k, const std::function<bool(P&, int)>& at, int limit, std::string& why) {
  // The state is read before the limit is checked, so the tap numbered LIMIT still counts if it
  // brings the part to its answer. A part that already stands right gets no tap at all.
  for (int i = 0;; ++i) {
    P* p = puzzle.get();
    if (!p || !p->node()->activeInHierarchy()) return true;
    if (at(*p, k)) return true;
    Node* part = p->node()->find(std::to_string(k));
    // The comma expression fills why and then yields false, so one return does both. The same form
    // is used for the failures below.
    if (!part) return why = p->node()->path() + " has no part " + std::to_string(k), false;
    if (i == limit) return why = part->path() + " never reached its answer", false;
    // The wait gives the game time to act on the tap before the state is read again; without it
    // the next round could judge the old state and tap once too often.
    if (!game.run("tap " + part->path(), why) || !game.run("wait 0.4", why)) return false;
  }
}

// The first descendant of ROOT named NAME that a tap reaches.
Node* tappableNamed(LiveGame& game, Node& root, const std::string& name) {
  // The vector serves as the queue of a breadth-first walk, so a match nearer to ROOT wins over a
  // deeper one. It is read by index because push_back may move its storage.
  std::vector<Node*> queue{&root};
  for (size_t i = 0; i < queue.size(); ++i) {
    if (queue[i] != &root && queue[i]->name() == name && game.tappable(*queue[i])) return queue[i];
    for (Node* c : queue[i]->children()) queue.push_back(c);
  }
  return nullptr;
}

// Taps the keys in the given order, looking each one up afresh under the puzzle. If the puzzle
// disappears before the last key, the keys left over are dropped and the result is true.
bool pressKeys(LiveGame& game, Node& puzzleNode, const std::vector<std::string>& keys, std::string& why) {
  Ref<Node> puzzle(&puzzleNode);
  for (const std::string& k : keys) {
    Node* p = puzzle.get();
    if (!p || !p->activeInHierarchy()) return true;  // completed and taken away
    Node* key = tappableNamed(game, *p, k);
    if (!key) return why = "no key " + k + " to tap in " + p->path(), false;
    if (!game.run("tap " + key->path(), why) || !game.run("wait 0.2", why)) return false;
  }
  return true;
}

bool wheels(LiveGame& game, inputNumbPassWord& wheels, std::string& why) {
  // Declared as std::function, not auto, because tapUntil deduces its puzzle type from this
  // parameter as well, and a bare lambda would make that deduction fail.
  std::function<bool(inputNumbPassWord&, int)> at = [](inputNumbPassWord& p, int k) {
    const std::string* answers[] = {&p.a1, &p.a2, &p.a3, &p.a4, &p.a5, &p.a6};
    // The digit is read from the label the player sees, "K/Text" under the puzzle. With no label
    // the wheel never counts as right, and tapUntil gives up at its limit.
    Node* label = p.node()->find(std::to_string(k) + "/Text");
    Text* digit = label ? label->getComponent<Text>() : nullptr;
    return digit && digit->text == *answers[k - 1];
  };
  // There are six answers to index, so a larger btnCount must not run past the array. The other
  // helpers cap their counts for the same reason.
  int count = std::min(wheels.btnCount, 6);
  Ref<inputNumbPassWord> puzzle(&wheels);
  for (int k = 1; k <= count; ++k)
    if (!tapUntil(game, puzzle, k, at, 10, why)) return false;
  return true;
}

bool pictures(LiveGame& game, Change_picture_op& pictures, std::string& why) {
  std::function<bool(Change_picture_op&, int)> at = [](Change_picture_op& p, int k) {
    // The arrays are rebuilt at every call, so lock values changed by the last tap are seen. K
    // counts from 1 and the arrays from 0.
    const int shown[] = {p.lock1, p.lock2, p.lock3, p.lock4, p.lock5, p.lock6, p.lock7};
    const int answers[] = {p.a1, p.a2, p.a3, p.a4, p.a5, p.a6, p.a7};
    return shown[k - 1] == answers[k - 1];
  };
  int count = std::min(pictures.btnCount, 7);
  Ref<Change_picture_op> puzzle(&pictures);
  for (int k = 1; k <= count; ++k)
    if (!tapUntil(game, puzzle, k, at, pictures.MAXImage + 1, why)) return false;
  return true;
}

bool rotations(LiveGame& game, pic_ro& pieces, std::string& why) {
  std::function<bool(pic_ro&, int)> at = [](pic_ro& p, int k) {
    const int steps[] = {p.star1, p.star2, p.star3, p.star4, p.star5, p.star6};
    const int answers[] = {p.a1, p.a2, p.a3, p.a4, p.a5, p.a6};
    return steps[k - 1] == answers[k - 1];
  };
  int count = std::min(pieces.btnCount, 6);
  Ref<pic_ro> puzzle(&pieces);
  for (int k = 1; k <= count; ++k)
    if (!tapUntil(game, puzzle, k, at, 13, why)) return false;
  return true;
}

// These overloads let one template serve both bar puzzles. For pic_UP_Down_move both give 0, so a
// fifth bar there compares 0 with 0 and counts as in place without a tap.
int bars_lock5(const pic_R_L_move& p) { return p.lock5; }
int bars_lock5(const pic_UP_Down_move&) { return 0; }
int bars_ans5(const pic_R_L_move& p) { return p.ans5; }
int bars_ans5(const pic_UP_Down_move&) { return 0; }

// Sliding bars, across or up and down: each bar tapped until it stands at its stop. Bars "op/N".
template <class Bars>
bool bars(LiveGame& game, Bars& bars, std::string& why) {
  std::function<bool(Bars&, int)> at = [](Bars& p, int k) {
    const int locks[] = {p.lock1, p.lock2, p.lock3, p.lock4, bars_lock5(p)};
    const int answers[] = {p.ans1, p.ans2, p.ans3, p.ans4, bars_ans5(p)};
    return locks[k - 1] == answers[k - 1];
  };
  Ref<Bars> puzzle(&bars);
  int count = std::min(bars.btnCount, 5);
  for (int k = 1; k <= count; ++k) {
    for (int i = 0;; ++i) {
      Bars* p = puzzle.get();
      // The break leaves only the loop for this bar. Once the puzzle is gone, the remaining bars
      // break out here too and the function returns true.
      if (!p || !p->node()->activeInHierarchy() || at(*p, k)) break;
      Node* bar = p->node()->find("op/" + std::to_string(k));
      if (!bar) return why = p->node()->path() + " has no bar op/" + std::to_string(k), false;
      // Each bar gets at most twice levelCount taps, so a bar that never meets its stop ends in an
      // error and not in an endless loop.
      if (i == 2 * p->levelCount) return why = bar->path() + " never reached its stop", false;
      if (!game.run("tap " + bar->path(), why) || !game.run("wait 0.4", why)) return false;
    }
  }
  return true;
}

// Picture tiles: the piece each position asks for is brought there by swaps, position by
// position; on the 3 × 3 grid of pingtuOP_1 only with neighbours, along a way through the
// positions not yet settled.
bool tiles(LiveGame& game, pingtuOP& tiles, bool neighboursOnly, std::string& why) {
  Ref<pingtuOP> puzzle(&tiles);
  std::vector<int> answer = TileLayout::parseAnswer(tiles.ansStr, tiles.maxBtn);
  int positions = std::min<int>(tiles.maxBtn, int(answer.size()));
  // Looks the tile up anew for each tap. A puzzle that vanished between two taps of a swap is a
  // failure here, unlike at the head of the position loop.
  auto tap = [&](int position) {
    Node* tile = puzzle.get() ? puzzle->node()->find(std::to_string(position)) : nullptr;
    if (!tile) return why = "no tile " + std::to_string(position), false;
    return game.run("tap " + tile->path(), why) && game.run("wait 0.2", why);
  };
  auto swap = [&](int a, int b) { return tap(a) && tap(b); };
  // Positions are settled from 1 upwards and not disturbed again. With free swaps, tiles 1 2 3 and
  // answer 3 1 2: position 1 swaps with 3, giving 3 2 1; position 2 swaps with 3, giving 3 1 2;
  // position 3 already fits.
  for (int p = 1; p <= positions; ++p) {
    if (!puzzle.get() || !puzzle->node()->activeInHierarchy()) return true;
    int want = answer[p - 1];
    // An answer of 0 asks for no piece, so that position is passed over.
    if (want == 0 || puzzle->GetNumb(p) == want) continue;
    int from = 0;
    // The search starts after P because the earlier positions are settled and P itself has just
    // been found not to hold the piece.
    for (int q = p + 1; q <= positions && !from; ++q)
      if (puzzle->GetNumb(q) == want) from = q;
    if (!from) return why = "piece " + std::to_string(want) + " is on no tile after " + std::to_string(p), false;
    if (!neighboursOnly) {
      if (!swap(from, p)) return false;
      continue;
    }
    // The way from FROM to P over neighbours, through positions after P.
    std::map<int, int> came{{from, 0}};
    std::deque<int> queue{from};
    while (!queue.empty() && !came.count(p)) {
      int at = queue.front();
      queue.pop_front();
      // Leaving out positions below P keeps the settled pieces in place. The search goes breadth
      // first, so the way found has the fewest swaps.
      for (int next = 1; next <= 9; ++next)
        if (next >= p && !came.count(next) && TileLayout::onGrid(at, next) == TileLayout::Neighbour::Yes) {
          came[next] = at;
          queue.push_back(next);
        }
    }
    if (!came.count(p)) return why = "no way for piece " + std::to_string(want) + " to position " + std::to_string(p), false;
    std::vector<int> way;
    // Positions start at 1, so the 0 stored for FROM marks the start of the way and ends this walk
    // back.
    for (int at = p; at != 0; at = came[at]) way.push_back(at);
    std::reverse(way.begin(), way.end());  // from … p
    // Each swap carries the piece one step on. For the way 6, 3, 2 the swaps are 6 with 3, then 3
    // with 2, and the piece ends at 2.
    for (size_t i = 0; i + 1 < way.size(); ++i)
      if (!swap(way[i], way[i + 1])) return false;
  }
  return true;
}

// Typed codes: each field tapped, its text typed and the edit ended as the keyboard ends it.
bool typed(LiveGame& game, inputPasword& p, std::string& why) {
  const std::string* answers[] = {&p.a1, &p.a2, &p.a3, &p.a4, &p.a5, &p.a6};
  Ref<inputPasword> puzzle(&p);
  int count = std::min(p.btnCount, 6);
  for (int k = 1; k <= count; ++k) {
    if (!puzzle.get()) return true;
    Node* field = puzzle->node()->find(std::to_string(k));
    if (!field) return why = puzzle->node()->path() + " has no field " + std::to_string(k), false;
    // An empty answer skips only the "type" line; the field is still tapped and its edit ended
    // with Return.
    if (!game.run("tap " + field->path(), why) || (!answers[k - 1]->empty() && !game.run("type " + *answers[k - 1], why)) ||
        !game.run("key Return", why) || !game.run("wait 0.2", why))
      return false;
  }
  return true;
}

// The lights: a tap switches a lamp and its orthogonal neighbours; the goal is every lamp lit but
// the middle one. The fewest taps that get there from what is lit now.
bool lights(LiveGame& game, change_color_9gge& p, std::string& why) {
  Node* lit = p.node()->find("dianLiangRoot");
  if (!lit) return why = p.node()->path() + " has no dianLiangRoot", false;
  // Bit K-1 stands for lamp K. A lamp node that is missing counts as dark.
  int now = 0;
  for (int k = 1; k <= 9; ++k)
    if (Node* lamp = lit->find(std::to_string(k)); lamp && lamp->activeSelf()) now |= 1 << (k - 1);
  const int goal = 0x1ff & ~(1 << 4);
  // A corner has two neighbours and the middle four: cell 0 gives bits 0, 1 and 3, which is 11.
  // The column tests stop a tap from wrapping into the next row.
  auto toggles = [](int k) {  // cells 0 … 8, row by row
    int m = 1 << k;
    if (k % 3 > 0) m |= 1 << (k - 1);
    if (k % 3 < 2) m |= 1 << (k + 1);
    if (k >= 3) m |= 1 << (k - 3);
    if (k < 6) m |= 1 << (k + 3);
    return m;
  };
  int best = -1;
  // A second tap on a lamp undoes the first and the order does not matter, so the 512 subsets of
  // nine lamps cover every case. With just the corners and the middle lit (0x155), one tap on lamp
  // 5 flips 0x0ba and gives the goal 0x1ef.
  for (int taps = 0; taps < 512; ++taps) {
    int s = now;
    for (int k = 0; k < 9; ++k)
      if (taps & (1 << k)) s ^= toggles(k);
    if (s == goal && (best < 0 || __builtin_popcount(taps) < __builtin_popcount(best))) best = taps;
  }
  if (best < 0) return why = "the lamps of " + p.node()->path() + " cannot all be lit", false;
  Ref<change_color_9gge> self(&p);
  for (int k = 0; k < 9; ++k)
    if (best & (1 << k)) {
      Node* b = self.get() ? self->node()->find("btnRoot/" + std::to_string(k + 1)) : nullptr;
      if (!b) return why = "no lamp " + std::to_string(k + 1) + " to tap", false;
      if (!game.run("tap " + b->path(), why) || !game.run("wait 0.2", why)) return false;
      if (!self.get()) return true;
    }
  return true;
}

// Empty pieces are dropped, so "3,,5," gives "3" and "5".
std::vector<std::string> split(const std::string& text, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : text) {
    if (c == sep) {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

}  // namespace

bool PuzzleAnswers::isPuzzle(const Node& node) {
  for (const char* kind : kPuzzleKinds)
    if (node.getComponent(kind)) return true;
  return false;
}

bool PuzzleAnswers::canEnter(const Node& node) { return isPuzzle(node); }

bool PuzzleAnswers::enter(LiveGame& game, Node& puzzle, std::string& why) {
  if (auto* p = puzzle.getComponent<inputNumbPassWord>()) return wheels(game, *p, why);
  if (auto* p = puzzle.getComponent<Change_picture_op>()) return pictures(game, *p, why);
  if (auto* p = puzzle.getComponent<pic_ro>()) return rotations(game, *p, why);
  if (auto* p = puzzle.getComponent<change_color_9gge>()) return lights(game, *p, why);
  if (auto* p = puzzle.getComponent<jisuanqiPassWord>()) {
    std::vector<std::string> keys;
    // One key per character, so "258" presses 2, 5 and 8. The click_by_one_by answer is split at
    // commas instead, which allows key names longer than one character.
    for (char c : p->Answerstr) keys.push_back(std::string(1, c));
    return pressKeys(game, puzzle, keys, why);
  }
  if (auto* p = puzzle.getComponent<click_by_one_by>()) return pressKeys(game, puzzle, split(p->Answerstr, ','), why);
  // A pingtuOP_1 can also be passed as a pingtuOP, so it is asked for first; it must get neighbour
  // swaps even if a lookup for pingtuOP would find it too.
  if (auto* p = puzzle.getComponent<pingtuOP_1>()) return tiles(game, *p, true, why);
  if (auto* p = puzzle.getComponent<pingtuOP>()) return tiles(game, *p, false, why);
  if (auto* p = puzzle.getComponent<pic_R_L_move>()) return bars(game, *p, why);
  if (auto* p = puzzle.getComponent<pic_UP_Down_move>()) return bars(game, *p, why);
  // The driver has its own command for the sliding blocks, so no taps are worked out here.
  if (puzzle.getComponent<move_fk>()) return game.run("solve-blocks " + puzzle.path(), why);
  if (auto* p = puzzle.getComponent<inputPasword>()) return typed(game, *p, why);
  why = "no way to enter the answer of the puzzle at " + puzzle.path();
  return false;
}

}  // namespace ed::app
