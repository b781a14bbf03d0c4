// The item name label and the per-language children.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/content/LanguageChange.h"
#include "game/content/ShowText.h"
#include "game/content/l3_langue.h"
#include "game/content/readItemData.h"
#include "tests/game/content/ContentWorld.h"
#include "tests/game/content/SheetFixture.h"

namespace {

using ed::SystemLanguage;

// The hidden "item" node is the pattern: showing a name puts an active label made like it under
// "root", with the same position, after removing the one before.
TEST(ShowText, EachSelectionReplacesTheLabel) {
  ContentWorld content;
  // The columns after the second are Chinese, English and Japanese, and the key in the first is
  // what showText() looks up.
  readItemData::readInto("t", fixture::sheet({{"L1_key", "n", "小钥匙", "Small key", "小さな鍵"},
                                              {"L1_fuse", "n", "保险丝", "Fuse", "ヒューズ"}}),
                         readItemData::langhuageDire);
  ed::Node* label = content.world.createNode("itemName");
  ed::Node* pattern = content.world.createNode("item", label);
  pattern->addComponent<ed::Text>();
  pattern->rect.position = {12, -30};
  pattern->setActive(false);
  ed::Node* root = content.world.createNode("root", label);
  label->addComponent<ShowText>();
  content.world.step(0);
  ASSERT_EQ(ShowText::instance.get(), label->getComponent<ShowText>());

  ShowText::instance->showText("L1_key");
  ShowText::instance->showText("L1_fuse");
  // The language is looked up at each call, so the same key now gives the Japanese name without a
  // new component.
  content.language(SystemLanguage::Japanese);
  ShowText::instance->showText("L1_fuse");
  ASSERT_EQ(root->childCount(), 1u);
  EXPECT_TRUE(root->child(0)->activeSelf());
  EXPECT_EQ(root->child(0)->getComponent<ed::Text>()->text, "ヒューズ");
  EXPECT_FLOAT_EQ(root->child(0)->rect.position.y, -30);

  // An unknown key still leaves a label, with empty text; only heidText() takes it away, and at
  // once, without a step.
  ShowText::instance->showText("not an item");
  EXPECT_EQ(root->child(0)->getComponent<ed::Text>()->text, "");
  ShowText::instance->heidText();
  EXPECT_EQ(root->childCount(), 0u);
}

class LanguageChildren : public ::testing::Test {
 protected:
  // The node is built outside the scene so that its children and component are complete before
  // setParent() brings it to life.
  ed::Node* makeNode(const char* name) {
    ed::Node* n = content.world.createDetached(name);
    for (const char* child : {"cn", "jp", "en", "frame"}) content.world.createNode(child, n);
    return n;
  }
  std::string shown(ed::Node* n) {
    std::string out;
    for (ed::Node* child : n->children())
      if (child->activeSelf()) out += child->name() + " ";
    return out;
  }
  ContentWorld content;
};

// Traditional Chinese uses "cn" and Russian falls back to "en". "frame" is hidden too, as it
// matches no language, and the choice is made again at each activation.
TEST_F(LanguageChildren, LanguageChangeShowsOnlyTheMatchingChildEachTimeItIsShown) {
  content.language(SystemLanguage::ChineseTraditional);
  ed::Node* n = makeNode("flag");
  n->addComponent<LanguageChange>();
  n->setParent(content.world.sceneRoot());
  EXPECT_EQ(shown(n), "cn ");
  content.language(SystemLanguage::Russian);
  n->setActive(false);
  n->setActive(true);
  EXPECT_EQ(shown(n), "en ");
}

// The language children start hidden because this component only switches one on. It chooses once,
// so neither the change to English nor the reactivation alters what is shown.
TEST_F(LanguageChildren, L3LangueShowsItsChildOnceAndLeavesTheOthers) {
  content.language(SystemLanguage::Japanese);
  ed::Node* n = makeNode("sign");
  n->child(0)->setActive(false);
  n->child(1)->setActive(false);
  n->child(2)->setActive(false);
  n->addComponent<l3_langue>();
  n->setParent(content.world.sceneRoot());
  content.world.step(0);
  EXPECT_EQ(shown(n), "jp frame ");
  content.language(SystemLanguage::English);
  n->setActive(false);
  n->setActive(true);
  content.world.step(0);
  EXPECT_EQ(shown(n), "jp frame ");
}

}  // namespace
