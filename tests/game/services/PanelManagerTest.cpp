// The panel stack: opening, reuse, parking, going back, destroying, free-standing panels.
#include <gtest/gtest.h>

#include "engine/core/ClassBuilder.h"
#include "game/services/PanelManager.h"
#include "tests/game/core/CoreWorld.h"

namespace {

// Counts how often its panel was shown (every activation).
class PanelShowCounter : public ed::Component {
  ED_COMPONENT(PanelShowCounter)
 public:
  int shown = 0;
  static void describe(ed::ClassBuilder<PanelShowCounter>&) {}
  // Runs on each activation, so a panel that is reused keeps counting from its old value, while a
  // newly built one starts at 0.
  void onEnable() override { ++shown; }
};
ED_REGISTER(PanelShowCounter, "");

class PanelManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w.canvases();
    // The template nodes carry a different name from the panel asked for, so a test can tell that
    // loading renames the copy.
    for (const char* name : {"scene1", "scene2", "closeup"})
      w.panel(std::string("game1/scene/") + name, std::string(name) + "(template)",
              R"(, "components": [ { "type": "PanelShowCounter" } ])");
    w.panel("Prefabs/public/storePanel", "storePanel");
    pm = PanelManager::GetInstance();
  }
  ed::Node* load(const char* name, bool hide = true) { return pm->Load("game1/scene/", name, hide); }
  ed::Node* root() { return w.world.find("Canvas_scene/PanelRoot"); }
  std::vector<std::string> stack() {
    std::vector<std::string> names;
    // Bottom of the stack first. A dead entry shows up as text in the comparison instead of being
    // dereferenced.
    for (auto& p : pm->panelList) names.push_back(p ? p->name() : "<dead>");
    return names;
  }
  // Works only for the three scene templates; storePanel has no counter, and the pointer is not
  // checked.
  int shown(ed::Node* panel) { return panel->getComponent<PanelShowCounter>()->shown; }

  CoreWorld w;
  PanelManager* pm = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(PanelManagerTest, OpensOnTopAndParksThePreviousViewStillActive) {
  ed::Node* s1 = load("scene1");
  ASSERT_NE(s1, nullptr);
  EXPECT_EQ(s1->name(), "scene1");  // named as asked, not after the template
  EXPECT_EQ(s1->parent(), root());
  ed::Node* close = load("closeup");
  EXPECT_EQ(close->parent(), root());
  // Parking moves the view under the manager's own node and leaves its active flag on; only a view
  // closed by going back is switched off.
  EXPECT_EQ(s1->parent(), pm->node());
  EXPECT_TRUE(s1->activeSelf());
  EXPECT_EQ(stack(), (Names{"scene1", "closeup"}));
}

TEST_F(PanelManagerTest, BackShowsThePreviousViewAndReuseRunsOnShowAgain) {
  ed::Node* s1 = load("scene1");
  ed::Node* close = load("closeup");
  int shownBefore = shown(close);
  pm->lastPanel();
  EXPECT_EQ(s1->parent(), root());
  EXPECT_TRUE(s1->activeInHierarchy());
  EXPECT_EQ(close->parent(), pm->node());
  EXPECT_FALSE(close->activeSelf());
  EXPECT_EQ(stack(), (Names{"scene1"}));

  EXPECT_EQ(load("closeup"), close);  // the parked panel, not a new one
  // Closing switched the panel off, so opening it again is one more activation. The count is
  // compared with the earlier value because a first load already activates more than once.
  EXPECT_EQ(shown(close), shownBefore + 1);
  EXPECT_TRUE(close->activeInHierarchy());
  EXPECT_EQ(root()->children().back(), close);
}

TEST_F(PanelManagerTest, OpeningWithoutHidingLeavesThePreviousViewBelow) {
  ed::Node* s1 = load("scene1");
  ed::Node* s2 = load("scene2", false);
  EXPECT_EQ(s1->parent(), root());
  EXPECT_EQ(root()->children().back(), s2);
  EXPECT_EQ(stack(), (Names{"scene1", "scene2"}));
}

TEST_F(PanelManagerTest, ForwardNavigationKeepsEveryEntry) {
  ed::Node* s1 = load("scene1");
  ed::Node* s2 = load("scene2");
  EXPECT_EQ(load("scene1"), s1);
  // One panel can stand in the stack several times. Going back removes just the top entry, so
  // scene1 leaves the screen for scene2 and is shown again by the next step back.
  EXPECT_EQ(stack(), (Names{"scene1", "scene2", "scene1"}));
  EXPECT_EQ(s2->parent(), pm->node());
  pm->lastPanel();
  EXPECT_EQ(root()->children().back(), s2);
  EXPECT_TRUE(s2->activeInHierarchy());
  EXPECT_EQ(stack(), (Names{"scene1", "scene2"}));
  pm->lastPanel();
  EXPECT_EQ(s1->parent(), root());
  EXPECT_TRUE(s1->activeInHierarchy());
  EXPECT_EQ(stack(), (Names{"scene1"}));
  pm->lastPanel();  // one view: nothing to go back to
  EXPECT_EQ(stack(), (Names{"scene1"}));
  EXPECT_TRUE(s1->activeInHierarchy());
}

TEST_F(PanelManagerTest, TheSameViewTwiceInARowStaysOnScreenWhenGoingBack) {
  ed::Node* s1 = load("scene1");
  load("scene1");
  // The closed view and the one beneath it are the same node, so closing it must not park or
  // deactivate it.
  pm->lastPanel();
  EXPECT_EQ(stack(), (Names{"scene1"}));
  EXPECT_EQ(s1->parent(), root());
  EXPECT_TRUE(s1->activeInHierarchy());
}

TEST_F(PanelManagerTest, BackWithDestroyRemovesThePanelAndItsEveryEntry) {
  load("scene2");
  // A Ref turns false once its node is destroyed; a plain pointer would dangle.
  ed::Ref<ed::Node> s1 = load("scene1");
  load("closeup");
  load("scene1");
  pm->lastPanel(true);  // destroys scene1, which is also held lower down
  w.world.step(0.02f);
  EXPECT_FALSE(s1);
  // The stack was scene2, scene1, closeup, scene1. Both scene1 entries go, not just the top one,
  // or a later step back would meet a dead panel.
  EXPECT_EQ(stack(), (Names{"scene2", "closeup"}));
  pm->lastPanel();
  EXPECT_EQ(stack(), (Names{"scene2"}));

  ed::Node* again = load("scene1");  // built anew from its template
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(s1 == again);
  // A single load activates a new panel twice; a surviving old panel would have counted further.
  EXPECT_EQ(shown(again), 2);
}

TEST_F(PanelManagerTest, APanelDestroyedByItselfLeavesTheStack) {
  load("scene1");
  ed::Node* close = load("closeup");
  // Destroyed through the world, without telling the manager, which still has to lose the entry.
  // One view then remains, so going back changes nothing.
  w.world.destroy(close);
  w.world.step(0.02f);
  EXPECT_EQ(stack(), (Names{"scene1"}));
  pm->lastPanel();
  EXPECT_EQ(stack(), (Names{"scene1"}));
  load("scene2");
  EXPECT_EQ(stack(), (Names{"scene1", "scene2"}));
}

TEST_F(PanelManagerTest, AMissingTemplateLeavesTheStackAsItWas) {
  load("scene1");
  EXPECT_EQ(load("nowhere"), nullptr);
  EXPECT_EQ(pm->Load("", ""), nullptr);
  EXPECT_EQ(stack(), (Names{"scene1"}));
  EXPECT_TRUE(w.log.contains("nowhere"));
}

TEST_F(PanelManagerTest, GetPanelFindsOpenAndParkedPanelsOnly) {
  ed::Node* s1 = load("scene1");
  ed::Node* s2 = load("scene2");
  // scene1 is parked under the manager by now and scene2 is on screen; both are found.
  EXPECT_EQ(pm->GetPanel("scene1"), s1);
  EXPECT_EQ(pm->GetPanel("scene2"), s2);
  EXPECT_EQ(pm->GetPanel("scene3"), nullptr);
  EXPECT_TRUE(w.log.contains("没有发现对象----scene3"));
}

TEST_F(PanelManagerTest, FreeStandingPanelsAreNewEveryTimeAndOffTheStack) {
  ed::Node* ui = w.uiRoot();
  ed::Node* a = pm->LoadOther("Prefabs/public/storePanel", ui);
  ed::Node* b = pm->LoadOther("Prefabs/public/storePanel", ui);
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->parent(), ui);
  // Free-standing panels never enter the list, so going back cannot reach them.
  EXPECT_TRUE(pm->panelList.empty());
  EXPECT_EQ(pm->LoadOther("", ui), nullptr);
}

TEST_F(PanelManagerTest, EachSceneGetsAFreshEmptyStack) {
  w.assets.write("scenes/next.json", R"({ "name": "next", "children": [ { "name": "x" } ] })");
  load("scene1");
  w.world.loadScene("next");
  w.world.step(0.02f);
  // Fetched again, because pm was taken in the scene that has just been replaced.
  PanelManager* fresh = PanelManager::GetInstance();
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->panelList.empty());
  EXPECT_EQ(PanelManager::obj.get(), fresh->node());
}

TEST_F(PanelManagerTest, ItsWaitingOverlayClosesItselfAfterItsTime) {
  pm->showWaiting(2, w.uiRoot());
  ed::Ref<ed::Node> overlay = pm->waitingPanel;
  ASSERT_FALSE(overlay);  // no waiting template in this folder: nothing shown
  // The same call works once the template exists, so the earlier failure is not remembered.
  w.panel("Prefabs/public/waiting", "waiting");
  pm->showWaiting(2, w.uiRoot());
  overlay = pm->waitingPanel;
  ASSERT_TRUE(overlay);
  w.run(1.9);
  EXPECT_TRUE(overlay);
  // 1.9 + 0.2 = 2.1 seconds, just past the requested 2.
  w.run(0.2);
  EXPECT_FALSE(overlay);
}

}  // namespace
