#include "app/solver/LiveGame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <utility>

#include "app/Program.h"
#include "app/ScriptDriver.h"
#include "app/solver/PuzzleAnswers.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerHandler.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectGeometry.h"
#include "game/puzzles/close_sc.h"
#include "game/rooms/NameList.h"
#include "game/rooms/gameSceneManager.h"
#include "game/rooms/scenePanel_common.h"
#include "game/rooms/uiManager.h"
#include "game/services/PanelManager.h"
#include "game/services/Timer.h"

namespace ed::app {
namespace {

constexpr float kFrame = 1.0f / 20;
constexpr double kSettleStep = 0.1;     // seconds of game time between two looks at the game
constexpr double kMaxSettle = 12;       // a move that is still busy after this is taken as it is
constexpr double kTimerHorizon = 5;     // a one-shot timer due this soon is part of the move
constexpr const char* kPanelRoot = "Canvas_scene/PanelRoot";
constexpr const char* kUiRoot = "Canvas_ui/Root";
constexpr const char* kUiPanel = "Canvas_ui/Root/uiPanel";
constexpr const char* kStartButton = "Canvas_scene/homePanel/root/start";
constexpr const char* kSettingsButton = "Canvas_ui/Root/uiPanel/Button_setting";
constexpr const char* kCloseDrawerButton = "Canvas_ui/Root/uiPanel/mask/root/shouqi";
constexpr const char* kHomeButton = "Canvas_ui/Root/uiPanel/mask/root/Button_home";

// Saved entries that belong to the game around the level (coins, adverts, rating, hints, level
// unlocks): they change without changing what can be done in the level.
const char* const kMetaKeys[] = {"goldCount", "GOLD_CurrentAddGold", "EVALUATE_open_time", "AD_remove_time",
                                 "AD_CanWhellSurfRun", "GameSceneManager_IsFirstInGameScene", "hasPJ",
                                 "lookVedio", "LookCount", "ads", "allTip"};
const char* const kMetaPrefixes[] = {"AD_GetWhellSurfCount", "Tips", "allTips", "levelUnlock"};

// Saved lists of names that the game only ever asks whether a name is in, or walks applying each
// name once (cabinets opened, hotspots shown or hidden for good, objects hidden, switches, items
// taken or placed): their order is the order the player happened to do things in and changes
// nothing the game does. The inventory's lists are not among them: their order is the bar's.
const char* const kNameSetPrefixes[] = {"GuiziState", "AllCanOpenName", "AllDontCanOpenName", "AllShowOBJName",
                                        "AllPutItemName", "AllGetItemName", "allOPState"};

// Names of the buttons that close the game's pop-ups (rating prompt, conversation, offers).
const char* const kCloserNames[] = {"close", "btn_close", "pass"};

bool isNameSet(const std::string& key) {
  for (const char* p : kNameSetPrefixes)
    if (key.rfind(p, 0) == 0) return true;
  return false;
}

std::string sortedNames(const std::string& list) {
  std::vector<std::string> names = NameList::split(list);
  std::sort(names.begin(), names.end());
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ",") + n;
  return out;
}

bool isRaycastTarget(const Node& n) {
  for (auto& c : n.components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->raycastTarget && g->enabled()) return true;
  return false;
}

bool takes(const Node& n, uint32_t type) {
  for (auto& c : n.components())
    if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && (h->pointerEvents() & type) && c->isActiveAndEnabled())
      return true;
  return false;
}

// Who hears a tap that lands on HIT: the nearest handler of the press, of the release and of the
// click (a spot may answer the press alone). Two taps with the same hearers are the same move.
struct Hearers {
  Node* down = nullptr;
  Node* up = nullptr;
  Node* click = nullptr;
  bool any() const { return down || up || click; }
  auto operator<=>(const Hearers&) const = default;
};

Hearers hearers(Node* hit) {
  Hearers h;
  for (Node* n = hit; n; n = n->parent()) {
    if (!h.down && takes(*n, kPointerDown)) h.down = n;
    if (!h.up && takes(*n, kPointerUp)) h.up = n;
    if (!h.click && takes(*n, kPointerClick)) h.click = n;
  }
  return h;
}

bool onCanvas(Vec2 p) {
  return std::fabs(p.x) <= Canvas::kReferenceWidth / 2 && std::fabs(p.y) <= Canvas::kReferenceHeight / 2;
}

std::string seconds(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", s);
  return buf;
}

// Scene panels named as preconditions ("checkTrans1": "scene2"): whether such a panel has been
// opened since the level was entered decides whether the precondition can hold.
std::set<std::string> preconditionPanels(const std::string& assetsDir, int level) {
  std::set<std::string> out;
  static const std::regex field(R"re("checkTrans[1-4]"\s*:\s*"([^"]+)")re");
  std::error_code ec;
  auto dir = std::filesystem::path(assetsDir) / ("game" + std::to_string(level)) / "scene";
  for (auto& f : std::filesystem::directory_iterator(dir, ec)) {
    std::ifstream in(f.path());
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    for (std::sregex_iterator it(s.begin(), s.end(), field), end; it != end; ++it) out.insert((*it)[1]);
  }
  return out;
}

}  // namespace

LiveGame::LiveGame(const SolveTarget& target, const std::string& assetsDir)
    : target_(target), assetsDir_(assetsDir), preconditionPanels_(preconditionPanels(assetsDir, target.level)) {
  Settings s;
  s.headless = true;
  s.platform = "null";  // the solver never looks at pixels
  s.scriptFile = "-";
  s.dataDir = "";      // the preference store lives in memory; the solver carries it across starts
  s.assetsDir = assetsDir;
  s.adFill = "0";
  // No request leaves the program and the device always has a network: what the solver finds
  // must not depend on the machine (its interfaces, or a server listening where the game asks).
  // --offline would not do: the game then shows its no-network notice, which only quits.
  s.noServers = true;
  s.seed = kSeed;  // shuffled puzzles start the same in every start, and in the written scripts
  Resources::setRoot(assetsDir);
  program_ = std::make_unique<Program>(s);
  // Only the error lines are kept: the game logs thousands of others on every walk through a level.
  logSink_ = Log::addSink([this](LogLevel level, std::string_view line) {
    if (level != LogLevel::Error) return;
    std::lock_guard lock(errorsMutex_);
    errors_.emplace_back(line);
  });
}

LiveGame::~LiveGame() { Log::removeSink(logSink_); }

World& LiveGame::world() { return program_->world(); }

// The level's start, and the rating prompt and the remove-ads offer as already seen: they
// come on the first entries into a level only, by counters that would make the same state of
// the level look different depending on how often it was entered before.
LiveGame::Prefs LiveGame::installPrefs() {
  Prefs p{{"AD_remove_time", false, 1, {}}, {"EVALUATE_open_time", false, 3, {}}, {"curLevel", false, target_.level, {}}};
  if (target_.stage > 0) p.push_back({"Level1Step", false, target_.stage, {}});
  return p;
}

LiveGame::Lines LiveGame::installLines() {
  Lines l;
  for (const auto& e : installPrefs()) l.push_back("set-pref " + e.key + " " + std::to_string(e.integer));
  l.push_back("restart");
  return l;
}

bool LiveGame::run(const std::string& line, std::string& why) {
  if (lines_) lines_->push_back(line);
  return driver_->execute(line, why);
}

bool LiveGame::start(const Prefs& prefs, Lines& lines, std::string& why) {
  lines_ = &lines;
  bool ok = program_->platform() ? program_->restart() : program_->open();
  driver_ = std::make_unique<ScriptDriver>(*program_);  // its log of the last start goes with it
  if (!ok) {
    lines_ = nullptr;
    return why = "the headless platform could not start", false;
  }
  world().prefs().replaceAll(prefs);
  program_->frame();
  ok = enter(why);
  lines_ = nullptr;
  return ok;
}

bool LiveGame::enter(std::string& why) {
  if (!run("wait 0.2", why) || !run(std::string("tap ") + kStartButton, why)) return false;
  settle();
  if (won()) return true;
  if (world().sceneName() != "gameScene") return why = "the level did not open (scene " + world().sceneName() + ")", false;
  return true;
}

bool LiveGame::perform(const GameAction& action, Lines& lines, std::string& why) {
  lines_ = &lines;
  bool ok = true;
  switch (action.kind) {
    case GameAction::Kind::Tap: ok = run("tap " + action.target, why); break;
    case GameAction::Kind::Select:
      // What selecting does is the game's to decide (an item may open its own view and be no
      // selection then): a slot that was tapped is a move made, not a failed one.
      ok = run("select " + action.target, why) || why.find("was tapped but is not selected") != std::string::npos;
      break;
    case GameAction::Kind::Solve: {
      Node* puzzle = world().find(action.target);
      ok = puzzle && PuzzleAnswers::enter(*this, *puzzle, why);
      if (!puzzle) why = "no puzzle " + action.target;
      break;
    }
    case GameAction::Kind::Leave: {
      // The home button sits in the settings drawer, closed since the level was entered.
      ok = run(std::string("tap ") + kSettingsButton, why) && run("wait 0.6", why) &&
           run(std::string("tap ") + kHomeButton, why);
      if (ok) {
        settle();
        ok = enter(why);
      }
      lines_ = nullptr;
      return ok;
    }
    case GameAction::Kind::Restart: {
      // What survives is what the preference store holds; the solver's store lives in memory,
      // so it carries the entries over to the new start itself.
      Prefs saved = prefs();
      lines.push_back("restart");
      return start(saved, lines, why);
    }
  }
  if (ok) settle();
  lines_ = nullptr;
  return ok;
}

// Plays on until the move has run its course: no tween running, no scene on its way, no timer
// of the move about to fire, every pop-up closed. The waiting goes into the script as one line.
void LiveGame::settle() {
  double pending = 0, total = 0;
  int calm = 0;
  std::string why;
  auto flush = [&] {
    if (pending > 0 && lines_) lines_->push_back("wait " + seconds(pending));
    pending = 0;
  };
  while (total < kMaxSettle) {
    advance(kSettleStep);
    pending += kSettleStep;
    total += kSettleStep;
    if (won()) break;
    if (std::string closer = popUpCloser(); !closer.empty()) {
      flush();
      if (lines_) lines_->push_back("tap " + closer);
      driver_->execute("tap " + closer, why);
      calm = 0;
      continue;
    }
    if (idle()) {
      if (++calm >= 2) break;
    } else {
      calm = 0;
    }
  }
  flush();
}

// Game time passes in frames of kFrame: every tween, timer and delayed call of the game runs by
// game time, so three frames of 1/60 s or one of 1/20 s end in the same place, three times
// cheaper. (The written scripts wait in the driver's own frames; the tests replay them.)
void LiveGame::advance(double s) {
  World& w = world();
  double until = w.time().now() + s - 1e-6;
  while (w.time().now() < until) program_->frame(kFrame);
}

bool LiveGame::idle() {
  World& w = world();
  if (w.sceneLoadPending() || w.sceneName() == "loading") return false;
  if (w.tweens().activeCount() > 0) return false;
  double soon = Timer::now() + kTimerHorizon;
  for (auto& [id, task] : Task::s_tasks)
    if (auto* t = dynamic_cast<Timer*>(task.get()); t && t->_interval <= 0 && t->_next <= soon) return false;
  return true;
}

bool LiveGame::isLevelPanel(const Node& panel) const {
  if (panel.getComponent("scenePanel_common") || panel.getComponent("guiziContl") || panel.getComponent("Event_guiziContl"))
    return true;
  return templateExists("game" + std::to_string(target_.level) + "/scene/" + panel.name());
}

bool LiveGame::templateExists(const std::string& path) const {
  auto [it, added] = templates_.try_emplace(path, false);
  if (added) {
    std::error_code ec;
    it->second = std::filesystem::exists(std::filesystem::path(assetsDir_) / (path + ".json"), ec);
  }
  return it->second;
}

// A panel made from one of the game-wide templates ("Prefabs/public/" + name).
bool LiveGame::isPopUp(const Node& panel) const { return templateExists("Prefabs/public/" + panel.name()); }

bool LiveGame::tappable(Node& node) {
  auto* events = world().service<EventSystem>();
  if (!events || !node.activeInHierarchy()) return false;
  Vec2 centre = RectGeometry::canvasCentre(node);
  if (!onCanvas(centre)) return false;
  Node* hit = events->raycast(centre);
  return hit && hit->isChildOf(&node);
}

// A pop-up of the game around the level (the rating prompt after a door, a conversation, an
// offer) is closed as a player who wants to play on closes it.
std::string LiveGame::popUpCloser() {
  World& w = world();
  // The settings drawer stands open whenever the level is entered (also when the level itself
  // starts again) and closes by itself ten seconds later; closed at once, every state looks the
  // same however long it took to reach, and going home is always the same taps.
  if (Node* close = w.find(kCloseDrawerButton); close && tappable(*close)) return kCloseDrawerButton;
  std::vector<Node*> popUps;
  if (Node* root = w.find(kPanelRoot))
    for (Node* c : root->children())
      if (c->activeInHierarchy() && !isLevelPanel(*c) && isPopUp(*c)) popUps.push_back(c);
  // The game-wide pop-ups sit on the UI canvas, some of them inside the in-level UI.
  for (const char* parent : {kUiRoot, kUiPanel})
    if (Node* root = w.find(parent))
      for (Node* c : root->children())
        if (c->activeInHierarchy() && isPopUp(*c)) popUps.push_back(c);
  for (Node* popUp : popUps) {
    std::vector<Node*> queue{popUp};
    for (size_t i = 0; i < queue.size(); ++i) {
      Node* n = queue[i];
      for (const char* name : kCloserNames)
        if (n->name() == name && tappable(*n)) return n->path();
      for (Node* c : n->children()) queue.push_back(c);
    }
  }
  return "";
}

// The small pop-ups (a plan or a letter shown large) that stand open in PANEL, by their paths
// under it. What they show is not saved, and a view that is left keeps them as they are: shown
// again, it shows them still open, also when the view was parked with the room looking the same.
std::vector<std::string> LiveGame::popUpsShown(Node& panel) {
  std::vector<std::string> out;
  std::vector<std::pair<Node*, std::string>> queue;
  for (Node* c : panel.children()) queue.push_back({c, c->name()});
  for (size_t i = 0; i < queue.size(); ++i) {
    auto [n, path] = queue[i];
    if (!n->activeSelf()) continue;
    if (n->getComponent<close_sc>()) out.push_back(path);
    for (Node* c : n->children()) queue.push_back({c, path + "/" + c->name()});
  }
  return out;
}

std::vector<Node*> LiveGame::openPuzzles() {
  std::vector<Node*> out;
  Node* root = world().find(kPanelRoot);
  if (!root) return out;
  std::vector<Node*> queue{root};
  for (size_t i = 0; i < queue.size(); ++i) {
    Node* n = queue[i];
    if (!n->activeInHierarchy()) continue;
    if (PuzzleAnswers::isPuzzle(*n)) out.push_back(n);
    for (Node* c : n->children()) queue.push_back(c);
  }
  return out;
}

std::vector<GameAction> LiveGame::actions() {
  std::vector<GameAction> out;
  World& w = world();
  if (w.sceneName() != "gameScene" || won()) return out;
  auto* events = w.service<EventSystem>();
  Node* root = w.find(kPanelRoot);
  if (!events || !root) return out;
  std::vector<Node*> puzzles = openPuzzles();
  std::vector<DrawItem> items;
  DrawOrder::collect(w, items);
  std::set<Hearers> seen;
  for (const DrawItem& item : items) {
    Node* node = item.node;
    if (!node->isChildOf(root) || node == root || !isRaycastTarget(*node)) continue;
    Node* panel = node;
    while (panel->parent() != root) panel = panel->parent();
    if (!isLevelPanel(*panel)) continue;
    Vec2 centre = RectGeometry::canvasCentre(*node);
    if (!onCanvas(centre)) continue;
    Node* hit = events->raycast(centre);
    if (!hit || !hit->isChildOf(node)) continue;
    Hearers heard = hearers(hit);
    if (!heard.any()) continue;
    // Inside an open puzzle only putting it away is a move; its answer is one move of its own.
    bool inside = false;
    for (Node* p : puzzles)
      for (Node* h : {heard.down, heard.up, heard.click}) inside = inside || (h && h->isChildOf(p) && h != p);
    if (inside || !seen.insert(heard).second) continue;
    // Named by the node that was hit when a tap at its own centre lands on it again.
    Node* named = node;
    if (hit != node && tappable(*hit)) {
      Vec2 own = RectGeometry::canvasCentre(*hit);
      if (Node* again = events->raycast(own); again && hearers(again) == heard) named = hit;
    }
    std::string path = named->path();
    if (w.find(path) != named) continue;  // a sibling of the same name comes first: not tappable by path
    out.push_back({GameAction::Kind::Tap, path});
  }
  // A puzzle on screen: every part of it that takes taps can be tapped (nothing lies over it).
  for (Node* p : puzzles) {
    int parts = 0, reached = 0;
    std::vector<Node*> queue(p->children().begin(), p->children().end());
    for (size_t i = 0; i < queue.size(); ++i) {
      Node* part = queue[i];
      if (!part->activeInHierarchy()) continue;
      if (takes(*part, kPointerClick | kPointerDown)) {
        ++parts;
        Vec2 centre = RectGeometry::canvasCentre(*part);
        Node* hit = onCanvas(centre) ? events->raycast(centre) : nullptr;
        if (hit && hit->isChildOf(p)) ++reached;
      }
      for (Node* c : part->children()) queue.push_back(c);
    }
    if (parts > 0 && reached == parts && PuzzleAnswers::canEnter(*p)) out.push_back({GameAction::Kind::Solve, p->path()});
  }
  if (uiManager* ui = uiManager::instance.get(); ui && ui->itemRoot) {
    Node* selected = gameSceneManager::instance ? gameSceneManager::instance->GetSelectOBJ() : nullptr;
    std::set<std::string> seen;
    for (Node* slot : ui->itemRoot->children()) {
      Node* picture = slot->find("daoju");
      bool holds = picture && picture->activeSelf() && slot->activeInHierarchy();
      if (holds && slot != selected && seen.insert(slot->name()).second)
        out.push_back({GameAction::Kind::Select, slot->name()});
    }
  }
  out.push_back({GameAction::Kind::Leave, ""});
  out.push_back({GameAction::Kind::Restart, ""});
  return out;
}

bool LiveGame::belongsToPlay(const std::string& key) {
  for (const char* k : kMetaKeys)
    if (key == k) return false;
  for (const char* p : kMetaPrefixes)
    if (key.rfind(p, 0) == 0) return false;
  return true;
}

std::string LiveGame::stateKey() {
  World& w = world();
  std::string key = "scene " + w.sceneName() + "\n";
  for (const auto& e : w.prefs().entries())
    if (belongsToPlay(e.key))
      key += e.key + "=" + (e.text ? "'" + (isNameSet(e.key) ? sortedNames(e.value) : e.value) + "'" : std::to_string(e.integer)) + "\n";
  if (PanelManager* panels = PanelManager::instance.get()) {
    key += "stack";
    for (auto& p : panels->panelList)
      if (Node* n = p.get()) key += " " + n->name();
    key += "\n";
  }
  if (gameSceneManager* scene = gameSceneManager::instance.get())
    if (Node* sel = scene->GetSelectOBJ()) key += "selected " + sel->name() + "\n";
  // Scene panels alive (opened since the level was entered) and their event flags.
  std::vector<Node*> panels;
  if (Node* root = w.find(kPanelRoot))
    for (Node* c : root->children()) panels.push_back(c);
  if (PanelManager::obj)
    for (Node* c : PanelManager::obj->children()) panels.push_back(c);
  std::set<std::string> alive, shown;
  for (Node* p : panels) {
    if (isLevelPanel(*p))
      for (const std::string& popUp : popUpsShown(*p)) shown.insert(p->name() + "/" + popUp);
    auto* sp = p->getComponent<scenePanel_common>();
    if (!sp) continue;
    std::string flags;
    bool events[] = {sp->eventOver1, sp->eventOver2, sp->eventOver3, sp->eventOver4, sp->eventOver5};
    for (int i = 0; i < 5; ++i)
      if (events[i]) flags += " event" + std::to_string(i + 1);
    if (preconditionPanels_.count(p->name()) || !flags.empty()) alive.insert(p->name() + flags);
  }
  for (auto& a : alive) key += "alive " + a + "\n";
  for (auto& p : shown) key += "shown " + p + "\n";
  for (Node* p : openPuzzles()) key += "open " + p->path() + "\n";
  // The moves on offer as a set: the order nodes are drawn in may follow the order they were
  // shown in, which two ways to the same state need not share.
  std::set<std::string> moves;
  for (auto& a : actions()) moves.insert("move " + a.label() + "\n");
  for (auto& m : moves) key += m;
  return key;
}

LiveGame::Prefs LiveGame::prefs() { return world().prefs().entries(); }

bool LiveGame::won() {
  Preferences& p = world().prefs();
  if (p.getInt("curLevel", 1) != target_.level) return true;
  return target_.stage > 0 && p.getInt("Level1Step", 1) > target_.stage;
}

std::vector<std::string> LiveGame::takeErrors() {
  std::lock_guard lock(errorsMutex_);
  return std::exchange(errors_, {});
}

}  // namespace ed::app
