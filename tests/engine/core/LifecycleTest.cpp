// The component lifecycle order content relies on, activation, deferred destroy and weak refs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/World.h"

namespace {

// One log shared by all recorders, in call order. It outlives each world, so the fixture clears it
// before every test; otherwise entries from an earlier test would break the exact comparisons.
std::vector<std::string> gCalls;

class Recorder : public ed::Component {
  ED_COMPONENT(Recorder)
 public:
  // The tag is read when a callback runs. A test that sets it after addComponent on an active node
  // therefore still finds the first awake and onEnable logged under "r".
  std::string tag = "r";
  static void describe(ed::ClassBuilder<Recorder>& c) { c.field("tag", &Recorder::tag); }
  void awake() override { gCalls.push_back(tag + ".awake"); }
  void onEnable() override { gCalls.push_back(tag + ".onEnable"); }
  void start() override { gCalls.push_back(tag + ".start"); }
  void update() override { gCalls.push_back(tag + ".update"); }
  void fixedUpdate() override { gCalls.push_back(tag + ".fixedUpdate"); }
  void onDisable() override { gCalls.push_back(tag + ".onDisable"); }
  void onDestroy() override { gCalls.push_back(tag + ".onDestroy"); }
};
ED_REGISTER(Recorder, "");

// Deactivates and reactivates its node inside one update.
class Flicker : public ed::Component {
  ED_COMPONENT(Flicker)
 public:
  ed::Ref<ed::Node> target;
  static void describe(ed::ClassBuilder<Flicker>&) {}
  void update() override {
    if (!target) return;
    target->setActive(false);
    target->setActive(true);
    // Clearing the target makes this a single flicker; without it the node would be toggled again
    // on every later update.
    target = nullptr;
  }
};
ED_REGISTER(Flicker, "");

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { gCalls.clear(); }
  ed::World world{ed::WorldOptions{}};
};

TEST_F(LifecycleTest, RunsAwakeEnableStartUpdateInOrderThenDisableDestroy) {
  ed::Node* n = world.createNode("n");
  n->addComponent<Recorder>();
  // Adding to an active node runs awake and onEnable before addComponent returns, while start
  // waits for the next step.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r.awake", "r.onEnable"}));
  // A step of 0.02 s is long enough for one fixedUpdate, which runs between start and update. The
  // tests that step by 0.001 s expect none in their lists.
  world.step(0.02f);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r.awake", "r.onEnable", "r.start", "r.fixedUpdate", "r.update"}));
  gCalls.clear();
  world.destroy(n);
  EXPECT_TRUE(gCalls.empty()) << "destroy waits for the end of the frame";
  // Even a step of zero length is a full frame: the doomed node still gets its update, and only
  // then onDisable and onDestroy.
  world.step(0.0f);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r.update", "r.onDisable", "r.onDestroy"}));
}

TEST_F(LifecycleTest, InactiveNodeWakesOnFirstActivationAndStartsOnce) {
  ed::Node* n = world.createNode("n");
  n->setActive(false);
  // Nothing is logged for a component added to an inactive node, not even awake, until the node is
  // first activated.
  n->addComponent<Recorder>();
  world.step(0.001f);
  EXPECT_TRUE(gCalls.empty());
  n->setActive(true);
  world.step(0.001f);
  // Switching off and on between two steps logs onDisable and onEnable at once, but neither awake
  // nor start runs a second time.
  n->setActive(false);
  n->setActive(true);
  world.step(0.001f);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r.awake", "r.onEnable", "r.start", "r.update", "r.onDisable",
                                              "r.onEnable", "r.update"}));
}

TEST_F(LifecycleTest, DisableAndEnableInOneFrameRunsBothCallbacksButStartOnce) {
  ed::Node* panel = world.createNode("panel");
  panel->addComponent<Recorder>()->tag = "p";
  ed::Node* driver = world.createNode("driver");
  driver->addComponent<Flicker>()->target = panel;
  world.step(0.001f);
  world.step(0.001f);
  // In the first frame the panel starts and updates, and then the driver, created after it,
  // toggles it. The second frame adds a plain update, with no second start.
  std::vector<std::string> expected{"p.start", "p.update", "p.onDisable", "p.onEnable", "p.update"};
  gCalls.erase(gCalls.begin(), gCalls.begin() + 2);  // the first awake/onEnable
  EXPECT_EQ(gCalls, expected);
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildrenAndActiveSelfStays) {
  ed::Node* parent = world.createNode("parent");
  ed::Node* child = world.createNode("child", parent);
  child->addComponent<Recorder>()->tag = "c";
  parent->setActive(false);
  // Each node keeps its own flag apart from the effective state, so the child still counts as
  // active itself while its parent switches it off.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(gCalls.back(), "c.onDisable");
}

TEST_F(LifecycleTest, RefsReadEmptyAfterDestroyAndSlotsAreReusedSafely) {
  ed::Node* a = world.createNode("a");
  auto* rec = a->addComponent<Recorder>();
  ed::Ref<ed::Node> nodeRef(a);
  ed::Ref<Recorder> compRef(rec);
  world.destroyImmediate(a);
  EXPECT_FALSE(nodeRef);
  EXPECT_FALSE(compRef);
  ed::Node* b = world.createNode("b");  // likely the same slot, a new generation
  // The old reference has to stay empty even if the new node took over the slot, because it would
  // otherwise silently point at an unrelated node.
  EXPECT_FALSE(nodeRef);
  EXPECT_TRUE(ed::Ref<ed::Node>(b));
}

TEST_F(LifecycleTest, FindWalksNamesAndParentSteps) {
  ed::Node* canvas = world.createNode("Canvas_ui");
  ed::Node* root = world.createNode("Root", canvas);
  ed::Node* close = world.createNode("close", world.createNode("root", root));
  close->setActive(false);
  EXPECT_EQ(world.find("Canvas_ui/Root/root/close"), close);
  // From Root the path goes down to root and close, then two parent steps lead back through root
  // to Root itself. The inactive close node is still found.
  EXPECT_EQ(root->find("root/close/../.."), root);
  EXPECT_EQ(root->find("missing"), nullptr);
  EXPECT_EQ(close->path(), "Canvas_ui/Root/root/close");
}

TEST_F(LifecycleTest, PersistentNodesSurviveSceneLoads) {
  ed::Node* keep = world.createNode("GameManager");
  world.dontDestroyOnLoad(keep);
  ed::Node* gone = world.createNode("scenePanel");
  // Weak references are used because the raw pointer to the scene's node must not be touched once
  // the load has destroyed it.
  ed::Ref<ed::Node> keepRef(keep), goneRef(gone);
  world.loadScene("nowhere");  // missing: logged, the old scene still goes
  world.step(0.01f);
  EXPECT_TRUE(keepRef);
  EXPECT_FALSE(goneRef);
  EXPECT_TRUE(keep->persistent());
}

TEST(WorldTeardownTest, FreesDetachedTreesThatWereNeverAttached) {
  ed::World world{ed::WorldOptions{}};
  ed::Node* orphan = world.createDetached("orphan");
  world.createNode("child", orphan)->addComponent<Recorder>();
  world.step(0.01f);
  // A detached tree is not part of the live hierarchy, so it stays inactive there even though
  // nobody switched it off.
  EXPECT_FALSE(orphan->activeInHierarchy());
  // LeakSanitizer reports the tree if the world's end does not free it
}

int gResets = 0;
ED_RESET_HOOK([] { ++gResets; });

TEST(WorldResetTest, EveryNewWorldRunsTheResetHooks) {
  // Worlds made by earlier tests in the same process have already raised the counter, so only the
  // difference is meaningful.
  int before = gResets;
  { ed::World a{ed::WorldOptions{}}; }
  { ed::World b{ed::WorldOptions{}}; }
  EXPECT_EQ(gResets, before + 2);
}

}  // namespace
