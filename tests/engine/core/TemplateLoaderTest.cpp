// Templates: fields, nested templates with overrides, references resolved after the tree
// exists, clones with remapped references, and bad input that is logged and survived.
#include <gtest/gtest.h>

#include "engine/core/ClassBuilder.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/TemplateLoader.h"
#include "tests/support/TempAssets.h"

namespace {

// Has fields of many kinds a template can set: numbers, a flag, text, node and component
// references, lists, a vector and a color.
class Cabinet : public ed::Component {
  ED_COMPONENT(Cabinet)
 public:
  int count = 0;
  float speed = 1;
  bool open = false;
  // Templates know this member as "label": the key is the string given to describe and need not
  // match the member's name.
  std::string 完成后要打开的OBJ_name;
  ed::Ref<ed::Node> door;
  ed::Ref<Cabinet> partner;
  std::vector<ed::Ref<ed::Node>> 完成后要打开的OBJ;
  std::vector<int> answer;
  ed::Vec2 offset;
  ed::Color tint;
  // Left out of describe on purpose of the test: no template can set it, so a true value can only
  // come from awake.
  bool awakeSawDoor = false;
  static void describe(ed::ClassBuilder<Cabinet>& c) {
    c.field("count", &Cabinet::count)
        .field("speed", &Cabinet::speed)
        .field("open", &Cabinet::open)
        .field("label", &Cabinet::完成后要打开的OBJ_name)
        .field("door", &Cabinet::door)
        .field("partner", &Cabinet::partner)
        .field("完成后要打开的OBJ", &Cabinet::完成后要打开的OBJ)
        .field("answer", &Cabinet::answer)
        .field("offset", &Cabinet::offset)
        .field("tint", &Cabinet::tint);
  }
  // Keeps what awake saw, since looking at door after loading could not tell whether the reference
  // was resolved before or after awake ran.
  void awake() override { awakeSawDoor = bool(door); }
};
ED_REGISTER(Cabinet, "");

class TemplateLoaderTest : public ::testing::Test {
 protected:
  ed::test::TempAssets assets;
  ed::World world{ed::WorldOptions{"", assets.path()}};
};

TEST_F(TemplateLoaderTest, ReadsFieldsAndResolvesReferencesBeforeAwake) {
  // The text also holds a comment and a trailing comma after the children, which the loader has to
  // accept. The references name nodes that appear further down, so they cannot be resolved while
  // the components are being read.
  assets.write("game1/scene/scene1.json", R"({
    // designers comment their templates
    "name": "scene1",
    "rect": {"pos": [10, -20], "size": [1280, 720]},
    "components": [{"type": "Cabinet", "count": 3, "speed": 0.5, "open": true, "label": "门",
                    "door": "room/door", "完成后要打开的OBJ": ["room/door", "room"], "answer": [1, 2, 1, 2],
                    "offset": [3, 4], "tint": "#ff000080", "partner": "room/door"}],
    "children": [{"name": "room", "children": [{"name": "door", "active": false,
                  "components": [{"type": "Cabinet"}]}]}],
  })");
  ed::Node* n = ed::TemplateLoader::instantiate("game1/scene/scene1", nullptr);
  ASSERT_NE(n, nullptr);
  auto* c = n->getComponent<Cabinet>();
  EXPECT_EQ(c->count, 3);
  EXPECT_FLOAT_EQ(c->speed, 0.5f);
  EXPECT_TRUE(c->open);
  EXPECT_EQ(c->完成后要打开的OBJ_name, "门");
  EXPECT_EQ(c->door.get(), n->find("room/door"));
  // The template gives a node path for partner; since the field refers to a component, it resolves
  // to the Cabinet on that node.
  EXPECT_EQ(c->partner.get(), n->find("room/door")->getComponent<Cabinet>());
  ASSERT_EQ(c->完成后要打开的OBJ.size(), 2u);
  EXPECT_EQ(c->完成后要打开的OBJ[1].get(), n->find("room"));
  EXPECT_EQ(c->answer, (std::vector<int>{1, 2, 1, 2}));
  EXPECT_EQ(c->offset, (ed::Vec2{3, 4}));
  // The last two hex digits are the alpha: 80 is 128, so the value is 128 / 255, about 0.5.
  EXPECT_FLOAT_EQ(c->tint.a, 128 / 255.0f);
  EXPECT_TRUE(c->awakeSawDoor);
  EXPECT_EQ(n->rect.position, (ed::Vec2{10, -20}));
  EXPECT_FALSE(n->find("room/door")->activeSelf());
}

TEST_F(TemplateLoaderTest, NestedTemplateEntriesOverrideTheNestedRootAndMergeChildren) {
  assets.write("puzzles/keypad.json", R"({"name": "keypad", "components": [{"type": "Cabinet", "count": 1, "speed": 9}],
    "children": [{"name": "display", "components": [{"type": "Cabinet", "count": 5}]}]})");
  // The entry is laid over the nested template. Its Cabinet changes count from 1 to 7 and leaves
  // speed at 9, its display entry merges into the existing child of that name, and extra matches
  // nothing and is added, which makes two children.
  assets.write("game2/scene/scene3.json", R"({"name": "scene3", "children": [
    {"template": "puzzles/keypad", "name": "safe", "components": [{"type": "Cabinet", "count": 7}],
     "children": [{"name": "display", "active": false}, {"name": "extra"}]}]})");
  ed::Node* n = ed::TemplateLoader::instantiate("game2/scene/scene3", nullptr);
  ed::Node* safe = n->find("safe");
  ASSERT_NE(safe, nullptr);
  ASSERT_EQ(safe->components().size(), 1u) << "same type overrides, not duplicates";
  EXPECT_EQ(safe->getComponent<Cabinet>()->count, 7);
  EXPECT_FLOAT_EQ(safe->getComponent<Cabinet>()->speed, 9);
  EXPECT_FALSE(safe->find("display")->activeSelf());
  // The override of display sets only its active flag, so the component that came with the nested
  // template keeps its count of 5.
  EXPECT_EQ(safe->find("display")->getComponent<Cabinet>()->count, 5);
  EXPECT_NE(safe->find("extra"), nullptr);
  EXPECT_EQ(safe->childCount(), 2u);
}

// Children are matched by name only against those a nested template brought in. Entries written
// side by side in one list are separate nodes, even with equal names.
TEST_F(TemplateLoaderTest, PlainSiblingsWithOneNameStaySeparate) {
  assets.write("ui/bar.json", R"({"name": "bar", "children": [{"name": "item"}, {"name": "item"}, {"name": "item"}]})");
  ed::Node* n = ed::TemplateLoader::instantiate("ui/bar", nullptr);
  EXPECT_EQ(n->childCount(), 3u);
}

TEST_F(TemplateLoaderTest, CloneCopiesFieldsAndRemapsInsideReferencesOnly) {
  ed::Node* outside = world.createNode("outside");
  ed::Node* original = world.createNode("panel");
  ed::Node* door = world.createNode("door", original);
  auto* c = original->addComponent<Cabinet>();
  c->count = 4;
  c->door = door;
  c->完成后要打开的OBJ = {door, outside};
  // The copy's references to door must lead to its own door, or the clone would act on the
  // original's child. The node outside the copied tree has no counterpart, so that reference is
  // kept as it is.
  ed::Node* copy = ed::TemplateLoader::clone(original, nullptr);
  auto* cc = copy->getComponent<Cabinet>();
  EXPECT_EQ(cc->count, 4);
  EXPECT_EQ(cc->door.get(), copy->find("door"));
  EXPECT_EQ(cc->完成后要打开的OBJ[0].get(), copy->find("door"));
  EXPECT_EQ(cc->完成后要打开的OBJ[1].get(), outside);
}

// One broken template. The expected log is a part of the message, and loads tells whether a node
// must still come back despite the error.
struct BadCase {
  const char* name;
  const char* json;
  const char* expectedLog;
  bool loads;
};

class BadTemplateTest : public TemplateLoaderTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadTemplateTest, IsLoggedWithFileAndLineAndTheRestLoads) {
  const BadCase& bad = GetParam();
  assets.write("bad/t.json", bad.json);
  ed::LogCapture log;
  ed::Node* n = ed::TemplateLoader::instantiate("bad/t", nullptr);
  EXPECT_EQ(n != nullptr, bad.loads);
  EXPECT_TRUE(log.contains(bad.expectedLog)) << bad.name;
  if (n) {
    // Every case that loads has a child named ok next to its broken part, which shows that the
    // error did not take its neighbours with it.
    EXPECT_NE(n->find("ok"), nullptr) << "the rest of the template still loads";
    EXPECT_GE(n->rect.size.x, 0) << "no side is drawn negative";
  }
}

// Line numbers in the expected messages follow from the line breaks inside the texts. The
// malformed one breaks on its third line and yields no node at all, while the other cases lose
// only the faulty part.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadTemplateTest,
    ::testing::Values(
        BadCase{"malformed", "{\n\"name\": \"x\",\n \"children\": [}", "t.json:3:", false},
        BadCase{"unknown type", "{\"children\": [{\"name\": \"ok\"}],\n\"components\": [{\"type\": \"Nope\"}]}",
                "bad/t:2: unknown component type \"Nope\"", true},
        BadCase{"unknown field", "{\"children\": [{\"name\": \"ok\"}], \"components\": [{\"type\": \"Cabinet\",\n \"cnt\": 1}]}",
                "bad/t:2: Cabinet has no field \"cnt\"", true},
        BadCase{"wrong type", "{\"children\": [{\"name\": \"ok\"}], \"components\": [{\"type\": \"Cabinet\", \"count\": \"three\"}]}",
                "Cabinet.count", true},
        BadCase{"dangling ref", "{\"children\": [{\"name\": \"ok\"}], \"components\": [{\"type\": \"Cabinet\", \"door\": \"no/such\"}]}",
                "reference \"no/such\" does not resolve", true},
        BadCase{"missing nested", "{\"children\": [{\"name\": \"ok\"}, {\"template\": \"gone/away\"}]}",
                "template \"gone/away\" is missing", true},
        BadCase{"out of tree", "{\"children\": [{\"name\": \"ok\"}, {\"template\": \"../../etc/passwd\"}]}",
                "refused", true},
        BadCase{"negative size", "{\"children\": [{\"name\": \"ok\"}],\n\"rect\": {\"size\": [-1280, 720]}}",
                "bad/t:2: rect size must not be negative; drawn as 0", true},
        // Three copies of itself would multiply to millions of nodes before any depth limit.
        BadCase{"self include", "{\"children\": [{\"name\": \"ok\"}, {\"template\": \"bad/t\"}, {\"template\": \"bad/t\"}, {\"template\": \"bad/t\"}]}",
                "template \"bad/t\" includes itself", true},
        BadCase{"fraction for an int", "{\"children\": [{\"name\": \"ok\"}], \"components\": [{\"type\": \"Cabinet\", \"count\": 2.7}]}",
                "Cabinet.count: expected a whole number, found 2.7", true},
        BadCase{"int out of range", "{\"children\": [{\"name\": \"ok\"}], \"components\": [{\"type\": \"Cabinet\", \"count\": 1e30}]}",
                "is out of range for int", true}),
    [](const auto& info) {
      // Test names in GoogleTest may not contain spaces, so "unknown type" becomes "unknown_type".
      std::string n = info.param.name;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

// Nesting that multiplies without ever including itself: ten of ten of ten of ten.
TEST_F(TemplateLoaderTest, NestingThatMultipliesIsCutOffByCount) {
  // Files 0 to 3 each include the next level ten times, which asks for 10 + 100 + 1000 + 10000 =
  // 11110 nested templates. No file includes itself and the depth is small, so only a total count
  // can stop it.
  for (int level = 0; level < 4; ++level) {
    std::string children;
    for (int k = 0; k < 10; ++k) children += std::string(k ? ", " : "") + "{\"template\": \"fan/" + std::to_string(level + 1) + "\"}";
    assets.write("fan/" + std::to_string(level) + ".json", "{\"children\": [" + children + "]}");
  }
  assets.write("fan/4.json", "{\"name\": \"leaf\"}");
  ed::LogCapture log;
  ed::Node* n = ed::TemplateLoader::instantiate("fan/0", nullptr);
  // Reaching the limit does not discard the tree; the root is still returned.
  ASSERT_NE(n, nullptr);
  EXPECT_TRUE(log.contains("more than 4000 nested templates"));
  // Thousands of entries lie beyond the limit, and one line each would flood the log.
  EXPECT_EQ(log.count("nested templates"), 1) << "said once";
}

TEST_F(TemplateLoaderTest, SceneRootsGoLiveAndSceneLoadIsDeferredToTheFrameEnd) {
  assets.write("scenes/home.json", R"({"name": "home", "children": [{"name": "Canvas_ui", "children": [{"name": "Root"}]}]})");
  world.loadScene("home");
  // The load is only requested so far; the nodes appear at the end of the next step.
  EXPECT_EQ(world.find("Canvas_ui"), nullptr);
  world.step(0.01f);
  // The path begins at Canvas_ui although the file wraps it in a root named home, so lookups do
  // not include that root.
  ASSERT_NE(world.find("Canvas_ui/Root"), nullptr);
  EXPECT_TRUE(world.find("Canvas_ui/Root")->activeInHierarchy());
  EXPECT_EQ(world.sceneName(), "home");
}

}  // namespace
