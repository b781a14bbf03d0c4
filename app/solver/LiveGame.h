#pragma once
// The real game, headless, as the level solver plays it: one Program (the script driver's own)
// whose worlds keep the preference store in memory. Every move is made of script driver lines
// and played through the driver, so what the solver did can be written down as a walkthrough
// and played again with `eightdoors --headless --script`.
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "app/solver/GameAction.h"
#include "app/solver/SolveTarget.h"
#include "engine/prefs/Preferences.h"

namespace ed {
class Node;
class World;
}  // namespace ed

namespace ed::app {

class Program;
class ScriptDriver;

class LiveGame {
 public:
  using Prefs = std::vector<Preferences::Entry>;
  static constexpr uint64_t kSeed = 1;  // the scripts it writes replay with --seed 1
  // The lines of one move, in the script driver's language.
  using Lines = std::vector<std::string>;

  LiveGame(const SolveTarget& target, const std::string& assetsDir);
  ~LiveGame();

  // What a fresh install saves before the target's level starts ("curLevel", "Level1Step", …),
  // and the script lines that write it.
  Prefs installPrefs();
  Lines installLines();

  // A new program start with exactly PREFS saved, then into the level as a player goes in.
  bool start(const Prefs& prefs, Lines& lines, std::string& why);
  // The moves a player has now.
  std::vector<GameAction> actions();
  // Plays ACTION to its end (animations over, pop-ups such as the rating prompt closed).
  bool perform(const GameAction& action, Lines& lines, std::string& why);

  // What identifies the state: the saved entries that belong to play, the open panels, the
  // selected item, the panels' event flags, the small pop-ups left open in views (also parked
  // ones) and the moves on offer.
  std::string stateKey();
  Prefs prefs();
  // The level (or level-1 stage) has been passed: the game moved on to the next one.
  bool won();
  // A saved entry that belongs to play in the level, not to the game around it (coins,
  // adverts, the rating prompt, hint purchases, level unlocks).
  static bool belongsToPlay(const std::string& key);
  // Error lines logged since the last call.
  std::vector<std::string> takeErrors();

  // For the puzzle answers: one driver line, added to the current move's lines.
  bool run(const std::string& line, std::string& why);
  World& world();
  // Whether a tap at NODE's centre would reach it (active, on screen, not covered).
  bool tappable(Node& node);

 private:
  bool enter(std::string& why);
  void settle();
  void advance(double seconds);
  bool idle();
  std::string popUpCloser();  // the path of a pop-up's close button to tap, or ""
  bool isLevelPanel(const Node& panel) const;
  bool isPopUp(const Node& panel) const;
  bool templateExists(const std::string& path) const;  // asked again and again: kept

  std::vector<Node*> openPuzzles();
  static std::vector<std::string> popUpsShown(Node& panel);

  SolveTarget target_;
  std::string assetsDir_;
  std::unique_ptr<Program> program_;
  std::unique_ptr<ScriptDriver> driver_;
  int logSink_ = 0;
  std::mutex errorsMutex_;           // the ad SDK's thread may log too
  std::vector<std::string> errors_;  // error lines logged since the last takeErrors
  Lines* lines_ = nullptr;
  std::set<std::string> preconditionPanels_;
  mutable std::map<std::string, bool> templates_;
};

}  // namespace ed::app
