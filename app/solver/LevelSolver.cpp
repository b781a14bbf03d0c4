#include "app/solver/LevelSolver.h"

#include <algorithm>
#include <cstdio>
#include <climits>
#include <cctype>
#include <deque>
#include <functional>
#include <regex>
#include <set>

namespace ed::app {
namespace {

constexpr int kFar = INT_MAX;
constexpr int kMaxWalk = 30;    // known moves tried before a state is rebuilt from its saved entries
constexpr int kStartCost = 20;  // a program start into the level takes about as long as this many moves

bool startsAgain(const GameAction& a) {
  return a.kind == GameAction::Kind::Restart || a.kind == GameAction::Kind::Leave;
}

int cost(const GameAction& a) { return startsAgain(a) ? kStartCost : 1; }

// Every saved entry, as one text: states with the same text start again the same.
std::string savedText(const LiveGame::Prefs& prefs) {
  std::string out;
  for (const auto& e : prefs) out += e.key + (e.text ? "'" + e.value : "=" + std::to_string(e.integer)) + "\n";
  return out;
}

// The saved entries that belong to play, as "key=value" lines.
std::vector<std::string> savedPlay(const LiveGame::Prefs& prefs) {
  std::vector<std::string> out;
  for (const auto& e : prefs)
    if (LiveGame::belongsToPlay(e.key)) out.push_back(e.key + "=" + (e.text ? e.value : std::to_string(e.integer)));
  return out;
}

// Items held, by name: the inventory lists of every level ("Inventory" + level and the carried
// "DontDestoryInventory" + level), names joined with ",".
std::map<std::string, int> heldItems(const LiveGame::Prefs& prefs) {
  std::map<std::string, int> out;
  for (const auto& e : prefs) {
    if (!e.text || (e.key.rfind("Inventory", 0) != 0 && e.key.rfind("DontDestoryInventory", 0) != 0)) continue;
    size_t at = 0;
    while (at <= e.value.size()) {
      size_t comma = e.value.find(',', at);
      if (comma == std::string::npos) comma = e.value.size();
      if (comma > at) ++out[e.value.substr(at, comma - at)];
      at = comma + 1;
    }
  }
  return out;
}

// Panels on the stack, from the "stack" line of a state key.
int stackDepth(const std::string& key) {
  size_t at = key.find("\nstack");
  if (at == std::string::npos) return 0;
  size_t end = key.find('\n', at + 1);
  std::string line = key.substr(at + 1, end - at - 1);
  return int(std::count(line.begin(), line.end(), ' '));
}

std::string shortName(const std::string& path) {
  static const std::string root = "Canvas_scene/PanelRoot/";
  return path.rfind(root, 0) == 0 ? path.substr(root.size()) : path;
}

std::string element(const GameAction& a) {
  switch (a.kind) {
    case GameAction::Kind::Tap: return "hotspot " + shortName(a.target);
    case GameAction::Kind::Select: return "item " + a.target;
    case GameAction::Kind::Solve: return "puzzle " + shortName(a.target);
    default: return "";
  }
}

// The first line where two state keys differ, as "'was' / 'now'".
std::string firstDifference(const std::string& was, const std::string& now) {
  size_t at = 0;
  while (at < was.size() && at < now.size() && was[at] == now[at]) ++at;
  auto lineAt = [&](const std::string& key) {
    size_t begin = key.rfind('\n', at == 0 ? 0 : at - 1);
    begin = begin == std::string::npos || at == 0 ? 0 : begin + 1;
    return "'" + key.substr(begin, key.find('\n', begin) - begin) + "'";
  };
  return lineAt(was) + " / " + lineAt(now);
}

}  // namespace

const char* SolveReport::verdictName(Verdict v) {
  switch (v) {
    case Verdict::Pass: return "pass";
    case Verdict::Fail: return "fail";
    case Verdict::Inconclusive: return "inconclusive";
  }
  return "";
}

LevelSolver::LevelSolver(const SolveTarget& target, const std::string& assetsDir, SolveLimits limits)
    : target_(target), limits_(limits), game_(target, assetsDir) {}

bool LevelSolver::outOfBounds(SolveReport& report) const {
  if (int(states_.size()) >= limits_.maxStates) {
    report.bound = "more than " + std::to_string(limits_.maxStates) + " states";
    return true;
  }
  double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
  if (s >= limits_.maxSeconds) {
    report.bound = "more than " + std::to_string(int(limits_.maxSeconds)) + " s";
    return true;
  }
  return false;
}

SolveReport LevelSolver::run() {
  SolveReport report;
  report.target = target_;
  began_ = std::chrono::steady_clock::now();
  LiveGame::Lines lines;
  std::string why;
  LiveGame::Prefs install = game_.installPrefs();
  if (!game_.start(install, lines, why)) {
    report.problems.push_back(why);
    report.verdict = SolveReport::Verdict::Fail;
    return report;
  }
  startLines_ = game_.installLines();
  startLines_.insert(startLines_.end(), lines.begin(), lines.end());
  for (auto& e : game_.takeErrors()) report.errors.push_back("entering the level: " + e);
  State first;
  first.key = game_.stateKey();
  first.prefs = game_.prefs();
  first.won = game_.won();
  first.actions = game_.actions();
  first.startPrefs = install;
  states_.push_back(std::move(first));
  byKey_[states_[0].key] = 0;
  live_ = 0;

  // Depth first, so that the way back to a state is usually a move or two already known.
  std::vector<std::pair<int, size_t>> stack{{0, 0}};
  double nextProgress = limits_.progressSeconds;
  while (!stack.empty() && !outOfBounds(report)) {
    if (limits_.progressSeconds > 0) {
      double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
      if (s >= nextProgress) {
        std::fprintf(stderr, "%s: %zu states, %d moves, %.0f s\n", target_.name().c_str(), states_.size(), moves_, s);
        nextProgress = s + limits_.progressSeconds;
      }
    }
    auto [s, next] = stack.back();
    const State& st = states_[s];
    if (st.won || st.lost || next >= st.actions.size()) {
      stack.pop_back();
      continue;
    }
    stack.back().second = next + 1;
    GameAction action = st.actions[next];
    // A new start, or going home and coming back, depends on nothing but what is saved (the
    // game's promise): from the same saved entries it is the same move, already played once.
    if (startsAgain(action)) {
      auto& played = action.kind == GameAction::Kind::Restart ? restartedFrom_ : leftFrom_;
      if (auto known = played.find(savedText(st.prefs)); known != played.end()) {
        const Edge& played = states_[known->second.first].edges[known->second.second];
        Edge copy{played.to, action, played.lines, {}};
        states_[s].edges.push_back(std::move(copy));
        continue;
      }
    }
    if (std::string why; !restore(s, why)) {
      states_[s].lost = true;
      report.problems.push_back("state " + std::to_string(s) + " could not be brought back: " + why);
      continue;
    }
    size_t before = states_.size();
    int t = record(s, action);
    if (size_t(t) >= before) stack.push_back({t, 0});
  }
  prove(report);
  return report;
}

int LevelSolver::record(int from, const GameAction& action) {
  LiveGame::Lines lines;
  std::string why;
  bool ok = game_.perform(action, lines, why);
  ++moves_;
  std::vector<std::string> errors = game_.takeErrors();
  if (!ok) errors.push_back("the move failed: " + why);
  std::string key = game_.stateKey();
  int to;
  if (auto it = byKey_.find(key); it != byKey_.end()) {
    to = it->second;
  } else {
    State ns;
    ns.key = key;
    ns.prefs = game_.prefs();
    ns.won = game_.won();
    if (!ns.won) ns.actions = game_.actions();
    if (startsAgain(action)) {
      ns.startPrefs = states_[from].prefs;
    } else {
      ns.startPrefs = states_[from].startPrefs;
      ns.replay = states_[from].replay;
      ns.replay.push_back(action);
    }
    to = int(states_.size());
    byKey_[key] = to;
    states_.push_back(std::move(ns));
  }
  if (limits_.trace)
    std::fprintf(stderr, "%d --%s--> %d%s\n", from, action.label().c_str(), to, errors.empty() ? "" : (" error: " + errors[0]).c_str());
  if (limits_.trace)
    for (auto& l : lines) std::fprintf(stderr, "      %s\n", l.c_str());
  states_[from].edges.push_back({to, action, std::move(lines), std::move(errors)});
  if (startsAgain(action))
    (action.kind == GameAction::Kind::Restart ? restartedFrom_ : leftFrom_)
        .emplace(savedText(states_[from].prefs), std::make_pair(from, int(states_[from].edges.size()) - 1));
  live_ = to;
  return to;
}

std::vector<std::pair<int, int>> LevelSolver::knownPath(int from, int to) const {
  std::unordered_map<int, std::pair<int, int>> came;  // state → (previous state, edge)
  std::deque<std::pair<int, int>> queue{{from, 0}};
  came[from] = {-1, -1};
  while (!queue.empty()) {
    auto [s, depth] = queue.front();
    queue.pop_front();
    if (s == to) break;
    if (depth >= kMaxWalk) continue;
    const auto& edges = states_[s].edges;
    for (int e = 0; e < int(edges.size()); ++e) {
      int t = edges[e].to;
      if (came.count(t) || states_[t].lost || !edges[e].errors.empty()) continue;
      came[t] = {s, e};
      queue.push_back({t, depth + 1});
    }
  }
  std::vector<std::pair<int, int>> path;
  if (!came.count(to)) return path;
  for (int s = to; came[s].first >= 0; s = came[s].first) path.push_back(came[s]);
  std::reverse(path.begin(), path.end());
  return path;
}

bool LevelSolver::walk(const std::vector<std::pair<int, int>>& path) {
  for (auto [s, e] : path) {
    const Edge& edge = states_[s].edges[e];
    LiveGame::Lines lines;
    std::string why;
    bool ok = game_.perform(edge.action, lines, why);
    ++moves_;
    game_.takeErrors();
    std::string key = ok ? game_.stateKey() : "";
    if (key != states_[edge.to].key) {
      auto it = byKey_.find(key);
      live_ = it == byKey_.end() ? -1 : it->second;
      return false;
    }
    live_ = edge.to;
  }
  return true;
}

int LevelSolver::pathCost(const std::vector<std::pair<int, int>>& path) const {
  int total = 0;
  for (auto [s, e] : path) total += cost(states_[s].edges[e].action);
  return total;
}

// Brings the live game to STATE the cheapest known way: known moves from where it stands; or a new
// start on the state's own saved entries, then the known moves that rebuild what lives only in
// memory (the open panels, the selected item); or a start where the state's way began and the
// moves of that way.
bool LevelSolver::restore(int state, std::string& why) {
  if (live_ == state) return true;
  const State& st = states_[state];
  int replayCost = kStartCost + int(st.replay.size());
  int fresh = -1, freshCost = INT_MAX;
  std::vector<std::pair<int, int>> freshPath;
  if (auto known = restartedFrom_.find(savedText(st.prefs)); known != restartedFrom_.end()) {
    fresh = states_[known->second.first].edges[known->second.second].to;
    freshPath = knownPath(fresh, state);
    if (fresh == state || !freshPath.empty()) freshCost = kStartCost + pathCost(freshPath);
  }
  if (live_ >= 0) {
    auto path = knownPath(live_, state);
    if (!path.empty() && pathCost(path) <= std::min(replayCost, freshCost) && walk(path)) return true;
  }
  ++restores_;
  LiveGame::Lines lines;
  if (freshCost < replayCost) {
    if (!game_.start(st.prefs, lines, why)) return false;
    game_.takeErrors();
    auto it = byKey_.find(game_.stateKey());
    live_ = it == byKey_.end() ? -1 : it->second;
    if (live_ == fresh && walk(freshPath)) return true;
    lines.clear();
  }
  if (!game_.start(st.startPrefs, lines, why)) return false;
  live_ = -1;
  for (const GameAction& a : st.replay) {
    if (!game_.perform(a, lines, why)) return false;
    ++moves_;
  }
  game_.takeErrors();
  std::string key = game_.stateKey();
  auto it = byKey_.find(key);
  live_ = it == byKey_.end() ? -1 : it->second;
  if (live_ != state) why = "replayed, it differs in " + firstDifference(st.key, key);
  return live_ == state;
}

std::vector<int> LevelSolver::distancesToWin() const {
  std::vector<std::vector<int>> into(states_.size());
  for (int s = 0; s < int(states_.size()); ++s)
    for (const Edge& e : states_[s].edges) into[e.to].push_back(s);
  std::vector<int> dist(states_.size(), kFar);
  std::deque<int> queue;
  for (int s = 0; s < int(states_.size()); ++s)
    if (states_[s].won) {
      dist[s] = 0;
      queue.push_back(s);
    }
  while (!queue.empty()) {
    int t = queue.front();
    queue.pop_front();
    for (int s : into[t])
      if (dist[s] == kFar) {
        dist[s] = dist[t] + 1;
        queue.push_back(s);
      }
  }
  return dist;
}

std::vector<std::pair<int, int>> LevelSolver::pathFromStart(int to) const {
  std::vector<std::pair<int, int>> came(states_.size(), {-2, -1});
  std::deque<int> queue{0};
  came[0] = {-1, -1};
  while (!queue.empty() && came[to].first == -2) {
    int s = queue.front();
    queue.pop_front();
    for (int e = 0; e < int(states_[s].edges.size()); ++e) {
      int t = states_[s].edges[e].to;
      if (came[t].first != -2) continue;
      came[t] = {s, e};
      queue.push_back(t);
    }
  }
  std::vector<std::pair<int, int>> path;
  if (came[to].first == -2) return path;
  for (int s = to; came[s].first >= 0; s = came[s].first) path.push_back(came[s]);
  std::reverse(path.begin(), path.end());
  return path;
}

std::vector<std::string> LevelSolver::scriptOf(const std::vector<std::pair<int, int>>& path) const {
  std::vector<std::string> out{"# " + target_.name() + ", written by eightdoors solve. Play it with",
                               "#   eightdoors --headless --fresh-data --ad-fill 0 --seed " + std::to_string(LiveGame::kSeed) +
                                   " --script FILE"};
  out.insert(out.end(), startLines_.begin(), startLines_.end());
  for (auto [s, e] : path) {
    const Edge& edge = states_[s].edges[e];
    out.push_back("# " + edge.action.label());
    out.insert(out.end(), edge.lines.begin(), edge.lines.end());
  }
  return out;
}

void LevelSolver::prove(SolveReport& report) {
  report.states = int(states_.size());
  report.moves = moves_;
  report.restores = restores_;
  bool complete = report.bound.empty() && report.problems.empty();
  dist_ = distancesToWin();
  const std::vector<int>& dist = dist_;

  // Shortest way to the end, and the nearest dead end, both from the level's start.
  std::vector<int> fromStart(states_.size(), kFar);
  {
    std::deque<int> queue{0};
    fromStart[0] = 0;
    while (!queue.empty()) {
      int s = queue.front();
      queue.pop_front();
      for (const Edge& e : states_[s].edges)
        if (fromStart[e.to] == kFar) {
          fromStart[e.to] = fromStart[s] + 1;
          queue.push_back(e.to);
        }
    }
  }
  int nearestWin = -1, nearestDead = -1;
  for (int s = 0; s < int(states_.size()); ++s) {
    if (states_[s].won && (nearestWin < 0 || fromStart[s] < fromStart[nearestWin])) nearestWin = s;
    if (!states_[s].won && !states_[s].lost && dist[s] == kFar) {
      ++report.deadEnds;
      if (nearestDead < 0 || fromStart[s] < fromStart[nearestDead]) nearestDead = s;
    }
  }
  report.endReachable = nearestWin >= 0;
  std::vector<std::pair<int, int>> winPath;
  if (nearestWin >= 0) {
    winPath = pathFromStart(nearestWin);
    report.winScript = scriptOf(winPath);
    report.winMoves = winPath.size();
    if (!winPath.empty()) {
      const Edge& last = states_[winPath.back().first].edges[winPath.back().second];
      report.endThroughDoor = last.action.kind == GameAction::Kind::Tap && last.action.target.size() >= 6 &&
                              last.action.target.compare(last.action.target.size() - 6, 6, "btn_21") == 0;
    }
  }
  if (!complete) report.deadEnds = 0;  // a state not explored to its end is not known to be one
  else if (nearestDead >= 0) report.deadEndScript = scriptOf(pathFromStart(nearestDead));

  // Errors: every distinct line, with the move that logged it; the way to the nearest.
  std::set<std::string> seen(report.errors.begin(), report.errors.end());
  int errorFrom = -1, errorEdge = -1;
  for (int s = 0; s < int(states_.size()); ++s)
    for (int e = 0; e < int(states_[s].edges.size()); ++e) {
      const Edge& edge = states_[s].edges[e];
      for (const std::string& line : edge.errors) {
        std::string entry = edge.action.label() + ": " + line;
        if (seen.insert(entry).second) report.errors.push_back(entry);
      }
      if (!edge.errors.empty() && (errorFrom < 0 || fromStart[s] < fromStart[errorFrom])) {
        errorFrom = s;
        errorEdge = e;
      }
    }
  if (errorFrom >= 0) {
    auto path = pathFromStart(errorFrom);
    path.push_back({errorFrom, errorEdge});
    report.errorScript = scriptOf(path);
  }

  // Used on a way to the end: a tap that changes the game, a puzzle whose answer changes what
  // is saved, an item that is used up (or read: selecting it opens a view), each on a move after
  // which the end can still be reached. Separately, what no shortest way from any state needs.
  std::set<std::string> met, used, onShortest;
  for (int s = 0; s < int(states_.size()); ++s) {
    for (const GameAction& a : states_[s].actions)
      if (!element(a).empty()) met.insert(element(a));
    for (const Edge& e : states_[s].edges) {
      std::string name = element(e.action);
      if (name.empty() || dist[e.to] == kFar) continue;
      if (dist[s] != kFar && dist[e.to] == dist[s] - 1) onShortest.insert(name);
      if (usesUp(s, e)) used.insert(name);
      for (const auto& [item, count] : heldItems(states_[s].prefs))
        if (heldItems(states_[e.to].prefs)[item] < count) used.insert("item " + item);
    }
  }
  for (const std::string& m : met) {
    if (!used.count(m)) report.unused.push_back(m);
    else if (!onShortest.count(m)) report.skippable.push_back(m);
  }
  report.chartDot = chart();

  bool failed = !report.errors.empty() || (complete && (!report.endReachable || report.deadEnds > 0 || !report.unused.empty()));
  if (failed) report.verdict = SolveReport::Verdict::Fail;
  else if (complete) report.verdict = SolveReport::Verdict::Pass;
  else report.verdict = SolveReport::Verdict::Inconclusive;
  report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
}

// Whether edge E out of state FROM does what its hotspot or puzzle is for (see prove).
bool LevelSolver::usesUp(int from, const Edge& e) const {
  switch (e.action.kind) {
    case GameAction::Kind::Tap: return e.to != from;
    case GameAction::Kind::Solve: return savedPlay(states_[from].prefs) != savedPlay(states_[e.to].prefs);
    case GameAction::Kind::Select: return stackDepth(states_[e.to].key) > stackDepth(states_[from].key);
    default: return false;
  }
}

// The puzzle dependency chart, from what the exploration saw: every move that changed what is
// saved on a way to the end is a step; what it saved (completion flags, items taken, cabinets
// opened) are its outputs; the items it used up are its inputs, and so is every output of another
// step that all its working moves had behind them (drawn only where no longer chain says it).
std::string LevelSolver::chart() const {
  struct Step {
    std::string name;
    bool puzzle = false;
    std::set<std::string> outputs, consumed;
    std::set<std::string> behind;  // facts saved before every working move of the step
    bool first = true;
  };
  std::map<std::string, Step> steps;
  std::map<std::string, std::string> producer;  // fact → step
  for (int s = 0; s < int(states_.size()); ++s) {
    std::set<std::string> before = facts(states_[s].prefs);
    auto heldBefore = heldItems(states_[s].prefs);
    for (const Edge& e : states_[s].edges) {
      if (dist_[e.to] == kFar || (e.action.kind != GameAction::Kind::Tap && e.action.kind != GameAction::Kind::Solve)) continue;
      std::set<std::string> after = facts(states_[e.to].prefs);
      std::set<std::string> gained;
      for (const auto& f : after)
        if (!before.count(f)) gained.insert(f);
      if (gained.empty()) continue;
      Step& st = steps[e.action.label()];
      st.name = shortName(e.action.target);
      for (const std::string tail : {"/mask/item", "/click"})
        if (st.name.size() > tail.size() && st.name.compare(st.name.size() - tail.size(), tail.size(), tail) == 0)
          st.name.resize(st.name.size() - tail.size());
      st.puzzle = e.action.kind == GameAction::Kind::Solve;
      st.outputs.insert(gained.begin(), gained.end());
      auto heldAfter = heldItems(states_[e.to].prefs);
      for (const auto& [item, count] : heldBefore)
        if (heldAfter[item] < count) st.consumed.insert("item " + item);
      if (st.first) st.behind = before;
      else {
        std::set<std::string> both;
        for (const auto& f : st.behind)
          if (before.count(f)) both.insert(f);
        st.behind = both;
      }
      st.first = false;
    }
  }
  for (const auto& [label, st] : steps)
    for (const auto& f : st.outputs) producer.emplace(f, label);
  // What is behind a fact, all the way back: a fact needs its step's inputs and what they need.
  std::function<void(const std::string&, std::set<std::string>&)> needs = [&](const std::string& fact, std::set<std::string>& out) {
    auto p = producer.find(fact);
    if (p == producer.end()) return;
    const Step& st = steps.at(p->second);
    for (const auto& f : st.behind)
      if (out.insert(f).second) needs(f, out);
  };
  auto id = [](const std::string& text) {
    std::string out = "\"";
    for (char c : text) out += c == '"' ? '\'' : c;
    return out + "\"";
  };
  std::string dot = "digraph \"" + target_.name() + "\" {\n  rankdir=LR;\n  node [fontname=\"Noto Sans\", fontsize=11];\n";
  std::set<std::string> drawnFacts;
  for (const auto& [label, st] : steps) {
    dot += "  " + id(label) + " [label=" + id(st.name) + ", shape=" + (st.puzzle ? "hexagon, style=filled, fillcolor=\"#f5d0a9\"" : "box, style=rounded") + "];\n";
    for (const auto& f : st.outputs) {
      dot += "  " + id(label) + " -> " + id(f) + ";\n";
      drawnFacts.insert(f);
    }
    for (const auto& f : st.consumed) {
      dot += "  " + id(f) + " -> " + id(label) + " [style=bold, label=\"used\"];\n";
      drawnFacts.insert(f);
    }
    // Inputs: facts behind every working move, other steps' outputs, not implied by another input.
    std::set<std::string> inputs;
    for (const auto& f : st.behind)
      if (producer.count(f) && producer[f] != label && !st.consumed.count(f)) inputs.insert(f);
    std::set<std::string> implied, fromSteps;
    for (const auto& f : inputs) needs(f, implied);
    for (const auto& f : st.consumed) needs(f, implied);
    for (const auto& f : inputs)
      if (!implied.count(f) && fromSteps.insert(producer[f]).second) {
        dot += "  " + id(f) + " -> " + id(label) + " [style=dashed];\n";
        drawnFacts.insert(f);
      }
  }
  for (const auto& f : drawnFacts) {
    bool item = f.rfind("item ", 0) == 0;
    dot += "  " + id(f) + " [shape=" + (item ? "note, style=filled, fillcolor=\"#c8e6c9\"" : "ellipse, style=filled, fillcolor=\"#fff3b0\"") + "];\n";
  }
  return dot + "}\n";
}

// What saved entries say in the chart's words: "scene 1 flag 20", "item L2_crank" (taken),
// "scene 1 cabinet clock" (shown open).
std::set<std::string> LevelSolver::facts(const LiveGame::Prefs& prefs) const {
  static const std::regex flag(R"(L(\d+)_OverGuiZi(\d)(\d+))"), taken(R"(L(\d+)GetItemState_(.+))");
  std::set<std::string> out;
  std::map<std::string, std::string> lists;
  for (const auto& e : prefs)
    if (e.text && e.key.rfind("GuiziState", 0) == 0) lists[e.key] = "," + e.value + ",";
  const std::string level = std::to_string(target_.level);
  for (const auto& e : prefs) {
    std::smatch m;
    if (e.text || e.integer != 1) continue;
    if (std::regex_match(e.key, m, flag) && m[1] == level) out.insert("scene " + m[2].str() + " flag " + m[3].str());
    else if (std::regex_match(e.key, m, taken) && m[1] == level) out.insert("item " + m[2].str());
    else if (e.key.rfind("L" + level, 0) == 0 && e.key.size() > level.size() + 2 && std::isdigit(static_cast<unsigned char>(e.key[level.size() + 1]))) {
      std::string scene(1, e.key[level.size() + 1]), name = e.key.substr(level.size() + 2);
      auto list = lists.find("GuiziState" + scene + level);
      if (list != lists.end() && list->second.find("," + name + ",") != std::string::npos) out.insert("scene " + scene + " cabinet " + name);
    }
  }
  return out;
}

}  // namespace ed::app
