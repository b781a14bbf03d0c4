#pragma once
// Proves a level (or a level-1 stage) on the real game: explores every state a player can reach
// from a fresh install at the level's start, over every move a player has, and checks that
//   1. the level can be passed,
//   2. from every reachable state it still can (no dead end),
//   3. no reachable state logs an error,
//   4. every hotspot, item and puzzle met is needed on some shortest way to the end.
// A bound on states or time ends the proof as inconclusive, never as a pass.
#include <chrono>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/solver/GameAction.h"
#include "app/solver/LiveGame.h"
#include "app/solver/SolveTarget.h"

namespace ed::app {

struct SolveLimits {
  int maxStates = 20000;
  double maxSeconds = 600;
  double progressSeconds = 0;  // > 0: a line on stderr this often while exploring
  bool trace = false;          // every move on stderr
};

struct SolveReport {
  enum class Verdict { Pass, Fail, Inconclusive };
  SolveTarget target;
  Verdict verdict = Verdict::Inconclusive;
  int states = 0;
  int moves = 0;  // moves played, restores included
  int restores = 0;
  double seconds = 0;
  std::string bound;  // why the exploration stopped early; empty when it finished
  bool endReachable = false;
  int deadEnds = 0;
  std::vector<std::string> deadEndScript;  // the way to the nearest dead end
  std::vector<std::string> errors;          // "line" lines logged, with the move that logged them
  std::vector<std::string> errorScript;     // the way to the first error
  std::vector<std::string> unused;          // hotspots, items and puzzles never needed
  std::vector<std::string> skippable;       // used, but on no shortest way to the end
  std::vector<std::string> problems;        // the solver's own trouble (a state that did not come back)
  std::vector<std::string> winScript;       // the shortest way to the end, as a script
  size_t winMoves = 0;
  std::string chartDot;                     // the puzzle dependency chart
  bool endThroughDoor = false;              // the way ends with completion flag 20 and hotspot 21

  static const char* verdictName(Verdict v);
};

class LevelSolver {
 public:
  LevelSolver(const SolveTarget& target, const std::string& assetsDir, SolveLimits limits);
  SolveReport run();

 private:
  struct Edge {
    int to = -1;
    GameAction action;
    LiveGame::Lines lines;
    std::vector<std::string> errors;
  };
  struct State {
    std::string key;
    LiveGame::Prefs prefs;
    bool won = false;
    bool lost = false;  // could not be brought back; not explored further
    std::vector<GameAction> actions;
    std::vector<Edge> edges;
    // How to bring the state back: a program start with these saved entries, then these moves.
    LiveGame::Prefs startPrefs;
    std::vector<GameAction> replay;
  };

  int record(int from, const GameAction& action);
  bool restore(int state, std::string& why);
  bool walk(const std::vector<std::pair<int, int>>& path);
  int pathCost(const std::vector<std::pair<int, int>>& path) const;
  std::vector<std::pair<int, int>> knownPath(int from, int to) const;
  std::vector<int> distancesToWin() const;
  std::vector<std::pair<int, int>> pathFromStart(int to) const;
  std::vector<std::string> scriptOf(const std::vector<std::pair<int, int>>& path) const;
  void prove(SolveReport& report);
  bool usesUp(int from, const Edge& e) const;
  std::string chart() const;
  std::set<std::string> facts(const LiveGame::Prefs& prefs) const;
  bool outOfBounds(SolveReport& report) const;

  SolveTarget target_;
  SolveLimits limits_;
  LiveGame game_;
  std::vector<State> states_;
  std::unordered_map<std::string, int> byKey_;
  // Saved entries (as text) → the state and edge of a new start, and of a way home and back,
  // played from them.
  std::unordered_map<std::string, std::pair<int, int>> restartedFrom_, leftFrom_;
  std::vector<int> dist_;  // moves to the nearest end, per state
  int live_ = -1;
  int moves_ = 0;
  int restores_ = 0;
  LiveGame::Lines startLines_;
  std::chrono::steady_clock::time_point began_;
};

}  // namespace ed::app
