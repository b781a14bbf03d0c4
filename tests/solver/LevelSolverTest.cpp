// The solver on small levels made for the purpose, each broken in one way, played on the real game
// with the shipped game around them (home screen, in-level UI, pop-ups): a copy of the shipped
// assets whose level 2 is the fixture.
#include "app/solver/LevelSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "app/Program.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "game/core/GameManager.h"

namespace ed::app {
namespace {

namespace fs = std::filesystem;

// A room with the desk (hotspot 1: the crank lies there), a cupboard (hotspot 2) and the door
// (hotspot 20 closed, 21 open), and the close-ups of all three.
struct Fixture {
  std::string doorTakes = "L2_crank";  // the item the door's lock takes
  std::string cupboard;                // what the cupboard holds: a component, or nothing
  std::string deskExtra;               // a second spot on the desk

  std::string room() const {
    return R"({ "name": "scene1", "rect": {"size": [1280, 720]}, "components": [{"type": "Image", "color": [0.3, 0.3, 0.3, 1]}, {"type": "scenePanel_common", "Cur_scene": 1, "nextLevel": 3}],
  "children": [
    { "name": "getItemRoot" }, { "name": "openGuiziRoot" },
    { "name": "btn_1", "rect": {"pos": [-400, 0], "size": [200, 200]}, "components": [{"type": "Image", "color": [1, 1, 1, 0.2]}] },
    { "name": "btn_2", "rect": {"pos": [0, 0], "size": [200, 200]}, "components": [{"type": "Image", "color": [1, 1, 1, 0.2]}] },
    { "name": "btn_20", "rect": {"pos": [400, 0], "size": [200, 300]}, "components": [{"type": "Image", "color": [1, 1, 1, 0.2]}] },
    { "name": "btn_21", "active": false, "rect": {"pos": [400, 0], "size": [200, 300]}, "components": [{"type": "Image", "color": [1, 1, 1, 1]}] },
    { "name": "showOBJ" },
    { "name": "mask", "active": false, "rect": {"size": [1280, 720]}, "components": [{"type": "Image", "color": [0, 0, 0, 1], "raycastTarget": false}] }
  ] })";
  }

  static std::string closeUp(const std::string& name, const std::string& children) {
    return R"({ "name": ")" + name + R"(", "rect": {"size": [1280, 720]}, "components": [{"type": "Image", "color": [0.2, 0.2, 0.2, 1]}, {"type": "guiziContl", "CallObjName": "scene1"}],
  "children": [ )" + children + R"(
    { "name": "return", "rect": {"pos": [-540, -300], "size": [110, 80]}, "components": [{"type": "Image", "color": [1, 1, 1, 1]}] },
    { "name": "mask", "active": false, "rect": {"size": [1280, 720]}, "components": [{"type": "Image", "color": [0, 0, 0, 1], "raycastTarget": false}] }
  ] })";
  }

  static std::string pickup(const std::string& spot, const std::string& item, int x) {
    return R"({ "name": ")" + spot + R"(", "rect": {"pos": [)" + std::to_string(x) + R"(, 0], "size": [200, 200]}, "components": [{"type": "GetItem_op", "itemCount": 1, "GetItemName1": ")" + item + R"(", "CallObjName": "scene1", "itemPathInscene": "getItemRoot/"}],
      "children": [ { "name": "mask", "rect": {"size": [200, 200]}, "children": [ { "name": "item", "rect": {"size": [130, 130]}, "components": [{"type": "Image", "sprite": "item/)" + item + R"("}] } ] },
                    { "name": "itemGet", "active": false, "rect": {"size": [130, 130]}, "components": [{"type": "Image", "sprite": "item/)" + item + R"("}] } ] },)";
  }

  // A spot tapped through its "click"; a placement spot shows what it took under "itemRoot".
  static std::string spot(const std::string& name, const std::string& component, const std::string& shows = "", int x = 0) {
    std::string placed = shows.empty() ? "" : R"(, { "name": "itemRoot", "children": [ { "name": ")" + shows + R"(", "active": false } ] })";
    return R"({ "name": ")" + name + R"(", "rect": {"pos": [)" + std::to_string(x) + R"(, 0], "size": [300, 300]}, "components": [)" + component + R"(],
      "children": [ { "name": "click", "rect": {"size": [300, 300]}, "components": [{"type": "Image", "color": [1, 1, 1, 0.3]}] })" + placed + R"( ] },)";
  }

  void writeInto(const fs::path& scenes) const {
    auto put = [&](const std::string& name, const std::string& text) { std::ofstream(scenes / (name + ".json")) << text; };
    put("scene1", room());
    put("s1_guizi1", closeUp("s1_guizi1", pickup("crankSpot", "L2_crank", -200) + deskExtra));
    put("s1_guizi2", closeUp("s1_guizi2", cupboard.empty() ? "" : spot("thing", cupboard, "L2_crank")));
    put("s1_guizi20", closeUp("s1_guizi20", spot("lock", R"({"type": "putItem_op", "useItems": ")" + doorTakes +
                                                              R"(", "CallObjName": "scene1", "CallOverMethod": "Over20", "Overed_Open_guizi": "21", "Overed_Dont_Open_guizi": "20"})",
                                                  doorTakes)));
  }
};

class FixtureAssets {
 public:
  explicit FixtureAssets(const Fixture& fixture) {
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("ed-solver-" + std::to_string(rd()) + std::to_string(rd()));
    fs::path shipped = ED_ASSETS_DIR;
    fs::copy(shipped, dir_, fs::copy_options::recursive);
    fs::remove_all(dir_ / "game2");
    fs::create_directories(dir_ / "game2" / "scene");
    fixture.writeInto(dir_ / "game2" / "scene");
    Resources::clearCache();
  }
  ~FixtureAssets() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
    Resources::setRoot(ED_ASSETS_DIR);
    Resources::clearCache();
  }
  std::string path() const { return dir_.string(); }

 private:
  fs::path dir_;
};

// The written way through, played by the script driver from a fresh install: it must pass the
// level exactly as the solver did.
int replay(const std::vector<std::string>& script, const std::string& assetsDir) {
  fs::path file = fs::temp_directory_path() / ("ed-solver-" + std::to_string(std::random_device{}()) + ".script");
  {
    std::ofstream out(file);
    for (const auto& line : script) out << line << "\n";
    out << "expect-pref curLevel 3\n";
  }
  Settings s;
  s.headless = true;
  s.scriptFile = file.string();
  s.freshData = true;
  s.assetsDir = assetsDir;
  s.adFill = "0";
  s.seed = LiveGame::kSeed;
  int status = Program(s).run();
  fs::remove(file);
  return status;
}

SolveReport solve(const Fixture& fixture, int* replayed = nullptr) {
  FixtureAssets assets(fixture);
  SolveReport r = LevelSolver({2, 0}, assets.path(), SolveLimits{2000, 300}).run();
  if (replayed) *replayed = replay(r.winScript, assets.path());
  return r;
}

bool mentions(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

TEST(LevelSolver, ProvesASoundLevelAndWritesItsWayAndChart) {
  int replayed = -1;
  SolveReport r = solve(Fixture{}, &replayed);
  EXPECT_EQ(replayed, 0) << "the written way through does not pass the level when played";
  EXPECT_EQ(r.verdict, SolveReport::Verdict::Pass) << (r.errors.empty() ? "" : r.errors[0]);
  EXPECT_TRUE(r.endReachable);
  EXPECT_TRUE(r.endThroughDoor);
  EXPECT_TRUE(mentions(r.winScript, "select L2_crank"));
  EXPECT_TRUE(mentions(r.winScript, "tap Canvas_scene/PanelRoot/scene1/btn_21"));
  EXPECT_NE(r.chartDot.find("\"item L2_crank\" -> \"tap Canvas_scene/PanelRoot/s1_guizi20/lock/click\""), std::string::npos)
      << r.chartDot;
  EXPECT_NE(r.chartDot.find("-> \"scene 1 flag 20\""), std::string::npos) << r.chartDot;
}

TEST(LevelSolver, FindsTheDeadEndOfAnItemUsedUpInTheWrongPlace) {
  Fixture f;
  f.cupboard = R"({"type": "putItem_op", "useItems": "L2_crank", "CallObjName": "scene1"})";
  SolveReport r = solve(f);
  EXPECT_EQ(r.verdict, SolveReport::Verdict::Fail);
  EXPECT_TRUE(r.endReachable);
  EXPECT_GT(r.deadEnds, 0);
  EXPECT_TRUE(mentions(r.deadEndScript, "tap Canvas_scene/PanelRoot/s1_guizi2/thing/click"));
}

TEST(LevelSolver, FindsADoorThatCannotBeOpened) {
  Fixture f;
  f.doorTakes = "L2_bulb";  // lies nowhere
  SolveReport r = solve(f);
  EXPECT_EQ(r.verdict, SolveReport::Verdict::Fail);
  EXPECT_FALSE(r.endReachable);
  EXPECT_TRUE(r.winScript.empty());
}

TEST(LevelSolver, NamesTheItemThatIsNeverNeeded) {
  Fixture f;
  f.deskExtra = Fixture::pickup("bulbSpot", "L2_bulb", 200);
  SolveReport r = solve(f);
  EXPECT_EQ(r.verdict, SolveReport::Verdict::Fail);
  EXPECT_TRUE(r.endReachable);
  EXPECT_EQ(r.deadEnds, 0);
  EXPECT_EQ(r.unused, std::vector<std::string>{"item L2_bulb"});
}

// A small pop-up inside a close-up (the roll of plans shown large) is not saved: left open when
// the player goes back, it is still open when the close-up is shown again, over what it covers.
// The room looks the same either way, so the state key must say so, or one move out of one state
// leads to two different close-ups and a state found one way cannot be rebuilt the other.
TEST(LevelSolver, TellsAParkedCloseUpWithItsPopUpLeftOpenFromOneWithout) {
  Fixture f;
  f.deskExtra = Fixture::spot("roll", R"({"type": "open_guizi", "CallObjName": "scene1", "完成后要打开的OBJ": "../plans"})") +
                R"({ "name": "plans", "active": false, "rect": {"pos": [100, 0], "size": [360, 360]}, "components": [{"type": "Image", "color": [0.9, 0.9, 0.8, 1]}, {"type": "close_sc"}],
      "children": [ { "name": "close", "rect": {"pos": [150, 150], "size": [60, 60]}, "components": [{"type": "Image", "color": [1, 0, 0, 1]}] } ] },)";
  FixtureAssets assets(f);
  LiveGame game({2, 0}, assets.path());
  auto roomAfter = [&](const std::vector<std::string>& taps) {
    LiveGame::Lines lines;
    std::string why;
    EXPECT_TRUE(game.start(game.installPrefs(), lines, why)) << why;
    for (const std::string& tap : taps)
      EXPECT_TRUE(game.perform({GameAction::Kind::Tap, "Canvas_scene/PanelRoot/" + tap}, lines, why)) << tap << ": " << why;
    return game.stateKey();
  };
  std::string closed = roomAfter({"scene1/btn_1", "s1_guizi1/return"});
  std::string leftOpen = roomAfter({"scene1/btn_1", "s1_guizi1/roll/click", "s1_guizi1/return"});
  std::string closedAgain = roomAfter({"scene1/btn_1", "s1_guizi1/roll/click", "s1_guizi1/plans/close", "s1_guizi1/return"});
  EXPECT_NE(closed, leftOpen);
  EXPECT_EQ(closed, closedAgain);
}

// Two switches thrown in either order save their names in either order; the game only asks
// whether a name is listed, so both ways lead to one state, not two.
TEST(LevelSolver, TakesSavedNameListsInAnyOrderAsOneState) {
  Fixture f;
  auto lever = [](const std::string& name, int x) {
    return Fixture::spot(name, R"({"type": "open_guizi", "CallObjName": "scene1", "saveOpenInfoKey": "L2_)" + name +
                                   R"(", "DefaultValue": true, "完成后是否隐藏自己": true})", "", x);
  };
  f.deskExtra = lever("left", 100) + lever("right", 420);
  FixtureAssets assets(f);
  LiveGame game({2, 0}, assets.path());
  auto after = [&](const std::vector<std::string>& taps, std::string& list) {
    LiveGame::Lines lines;
    std::string why;
    EXPECT_TRUE(game.start(game.installPrefs(), lines, why)) << why;
    for (const std::string& tap : taps)
      EXPECT_TRUE(game.perform({GameAction::Kind::Tap, "Canvas_scene/PanelRoot/" + tap}, lines, why)) << tap << ": " << why;
    list = game.world().prefs().getString("allOPState2");
    return game.stateKey();
  };
  std::string leftFirst, rightFirst, leftOnly;
  std::string a = after({"scene1/btn_1", "s1_guizi1/left/click", "s1_guizi1/right/click"}, leftFirst);
  std::string b = after({"scene1/btn_1", "s1_guizi1/right/click", "s1_guizi1/left/click"}, rightFirst);
  std::string c = after({"scene1/btn_1", "s1_guizi1/left/click"}, leftOnly);
  ASSERT_NE(leftFirst, rightFirst) << "the saved lists should differ in order for this to show anything";
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST(LevelSolver, ReportsTheErrorAReachableMoveLogsAndTheWayToIt) {
  Fixture f;
  f.cupboard = R"({"type": "open_guizi", "CallObjName": "scene1", "CallOverMethod": "Over99"})";
  SolveReport r = solve(f);
  EXPECT_EQ(r.verdict, SolveReport::Verdict::Fail);
  ASSERT_FALSE(r.errors.empty());
  EXPECT_TRUE(mentions(r.errors, "Over99"));
  EXPECT_TRUE(mentions(r.errorScript, "tap Canvas_scene/PanelRoot/s1_guizi2/thing/click"));
}

TEST(LevelSolver, ABoundEndsInconclusiveNeverInAPass) {
  FixtureAssets assets(Fixture{});
  SolveReport r = LevelSolver({2, 0}, assets.path(), SolveLimits{3, 300}).run();
  EXPECT_EQ(r.verdict, SolveReport::Verdict::Inconclusive);
  EXPECT_FALSE(r.bound.empty());
}

// What the solver finds must not depend on the machine: a server listening where the game asks,
// or no network interface at all. Its game sends nothing and always has a network, so the
// no-network notice (which only quits) never stands in the way.
TEST(LiveGame, SendsNoRequestAndNeverMeetsTheNoNetworkNotice) {
  FixtureAssets assets(Fixture{});
  LiveGame game({2, 0}, assets.path());
  LiveGame::Lines lines;
  std::string why;
  ASSERT_TRUE(game.start(game.installPrefs(), lines, why)) << why;
  game.world().service<Device>()->network().setProbe([] { return false; });  // no interface up
  ASSERT_TRUE(game.run("wait 3", why)) << why;                                // the network check runs every second
  EXPECT_EQ(game.world().service<net::HttpClient>(), nullptr) << "a request went out, so a socket was opened";
  ASSERT_NE(GameManager::GetInstance(), nullptr);
  EXPECT_FALSE(GameManager::GetInstance()->NoNetPanelOBJ) << "the no-network notice came up";
}

TEST(SolveTarget, ReadsLevelsAndStagesAndFindsTheShippedOnes) {
  struct Case {
    const char* text;
    int level, stage;
  } cases[] = {{"2", 2, 0}, {"level3", 3, 0}, {"1", 1, 1}, {"1.3", 1, 3}, {"level1-stage2", 1, 2}};
  for (const Case& c : cases) {
    auto t = SolveTarget::parse(c.text);
    ASSERT_TRUE(t) << c.text;
    EXPECT_EQ(t->level, c.level) << c.text;
    EXPECT_EQ(t->stage, c.stage) << c.text;
  }
  for (const char* bad : {"", "0", "2.1", "1.4", "level", "x2"}) EXPECT_FALSE(SolveTarget::parse(bad)) << bad;
  auto shipped = SolveTarget::shipped(ED_ASSETS_DIR);
  ASSERT_GE(shipped.size(), 3u);
  EXPECT_EQ(shipped[0].name(), "level1-stage1");
  EXPECT_EQ(shipped[2].name(), "level1-stage3");
}

}  // namespace
}  // namespace ed::app
