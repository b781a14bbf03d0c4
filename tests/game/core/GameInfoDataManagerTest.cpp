// The progress store: the keys it composes, the name-list rules and the level reset.
#include <gtest/gtest.h>

#include "game/core/GameInfoDataManager.h"
#include "game/core/GameManager.h"
#include "tests/game/core/CoreWorld.h"

namespace {

// Checks the progress store against the raw preference entries beneath it. Most state is kept
// twice: a comma-separated list of names per level, often also per room, and an int entry for each
// name. The tests either write through the store and read the raw keys, or plant raw keys and
// question the store. The static GameManager::cur_level goes into the composed keys, so it must be
// set before the store is used.
class GameInfoDataManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameManager::cur_level = 3;
    store = GameInfoDataManager::GetInstance();
  }
  int entry(const std::string& key) { return w.prefs().getInt(key, -1); }
  std::string text(const std::string& key) { return w.prefs().getString(key, "<none>"); }

  CoreWorld w;
  GameInfoDataManager* store = nullptr;
};

// The order of level and room differs between a list and its entries: with level 3 and room 2 the
// list is GuiziState23, but the entry is L32drawer. Changing either order would lose the progress
// already saved under these keys.
TEST_F(GameInfoDataManagerTest, ComposesEveryKeyOfTheSchemaForTheCurrentLevel) {
  store->ChangeOPState("box", true);
  store->ChangeGuiZiState("drawer", 2, true);
  store->ChangePutItemState("key1", 4, true);
  store->ChangeGetItemState("coin", true);
  store->addCanOpenName("21", 1);
  store->addDontCanOpenName("5", 1);
  store->addAllShowOBJName("vase", 2);
  store->saveInventory("rope");
  store->saveDontDestoryInventory("lamp");

  EXPECT_EQ(text("allOPState3"), "box");
  EXPECT_EQ(entry("L3OPbox"), 1);
  EXPECT_EQ(text("GuiziState23"), "drawer");  // room before level
  EXPECT_EQ(entry("L32drawer"), 1);
  EXPECT_EQ(text("AllPutItemName43"), "key1");
  EXPECT_EQ(entry("L3PutItemState_4key1"), 1);
  EXPECT_EQ(text("AllGetItemName3"), "coin");
  EXPECT_EQ(entry("L3GetItemState_coin"), 1);
  EXPECT_EQ(text("AllCanOpenName13"), "21");
  EXPECT_EQ(text("AllDontCanOpenName13"), "5");
  EXPECT_EQ(text("AllShowOBJName23"), "vase");
  EXPECT_EQ(text("Inventory3"), "rope");
  EXPECT_EQ(text("DontDestoryInventory3"), "lamp");
}

// The type name defaults to int. With an unknown one such as float, saving writes nothing and
// reading gives std::monostate, even for a key that holds an int.
TEST_F(GameInfoDataManagerTest, GenericAccessKnowsIntAndStringOnly) {
  store->SaveDataByKey("a", 7);
  store->SaveDataByKey("b", std::string("x"), "string");
  store->SaveDataByKey("c", 9, "float");
  EXPECT_EQ(std::get<int>(store->GetDataByKey("a")), 7);
  EXPECT_EQ(std::get<std::string>(store->GetDataByKey("b", "string")), "x");
  EXPECT_EQ(std::get<int>(store->GetDataByKey("missing")), 0);
  EXPECT_EQ(std::get<std::string>(store->GetDataByKey("missing", "string")), "");
  EXPECT_TRUE(std::holds_alternative<std::monostate>(store->GetDataByKey("a", "float")));
  EXPECT_FALSE(w.prefs().hasKey("c"));
}

// The caller's default counts only while nothing is written. A stored false is a real answer, so
// it wins over a default of true.
TEST_F(GameInfoDataManagerTest, SwitchReadsItsDefaultUntilWritten) {
  EXPECT_TRUE(store->GetOPState("lever", true));
  EXPECT_FALSE(store->GetOPState("lever", false));
  store->ChangeOPState("lever", false);
  EXPECT_FALSE(store->GetOPState("lever", true));
  store->ChangeOPState("lever", true);
  EXPECT_TRUE(store->GetOPState("lever", false));
  EXPECT_EQ(text("allOPState3"), "lever");  // listed once
}

// An entry of 1 reads as false while its name is missing from the list. ChangeGetItemState with
// false adds the name but leaves the entry alone: coin then reads true from the planted 1, and gem
// is listed without getting an entry.
TEST_F(GameInfoDataManagerTest, StateQueriesConsultTheListFirst) {
  w.prefs().setInt("L32drawer", 1);  // an entry without its name in the room's list
  EXPECT_FALSE(store->GetGuiZiState("drawer", 2));
  w.prefs().setInt("L3GetItemState_coin", 1);
  EXPECT_FALSE(store->GetGetItemState("coin"));

  store->ChangeGetItemState("coin", false);  // registers the name only
  EXPECT_EQ(text("AllGetItemName3"), "coin");
  EXPECT_TRUE(store->GetGetItemState("coin"));  // the stray entry now counts
  store->ChangeGetItemState("gem", false);
  EXPECT_FALSE(store->GetGetItemState("gem"));
  EXPECT_FALSE(w.prefs().hasKey("L3GetItemState_gem"));
}

// A name counts as listed when the list text contains it, so key1 is not appended after key12. The
// entries still use the full name, which is why clearing key1 leaves key12 set.
TEST_F(GameInfoDataManagerTest, MembershipIsASubstringTest) {
  store->ChangePutItemState("key12", 1, true);
  store->ChangePutItemState("key1", 1, true);
  EXPECT_EQ(text("AllPutItemName13"), "key12");  // key1 counts as listed already
  EXPECT_TRUE(store->GetPutItemState("key1", 1));
  store->ChangePutItemState("key1", 1, false);
  EXPECT_FALSE(store->GetPutItemState("key1", 1));
  EXPECT_TRUE(store->GetPutItemState("key12", 1));
}

// SetAllCanOpenName replaces the whole list. It and the getter take level, then room, so (3, 1)
// reaches the key AllCanOpenName13, where the room comes first.
TEST_F(GameInfoDataManagerTest, HotspotListsAppendWithoutDuplicateTest) {
  store->addCanOpenName("21", 1);
  store->addCanOpenName("21", 1);
  EXPECT_EQ(store->GetAllCanOpenName(3, 1), "21,21");
  store->SetAllCanOpenName(3, 1, "");
  EXPECT_EQ(store->GetAllCanOpenName(3, 1), "");
}

// A comma inside a name would read back as two names. The refusal covers the entry too: L31x,y is
// not written.
TEST_F(GameInfoDataManagerTest, ANameWithTheSeparatorIsRefused) {
  store->saveInventory("a,b");
  store->ChangeGuiZiState("x,y", 1, true);
  EXPECT_EQ(store->GetInventory(), "");
  EXPECT_FALSE(w.prefs().hasKey("L31x,y"));
  EXPECT_TRUE(w.log.contains("contains ','"));
}

// Pieces are compared whole, unlike the substring test for membership: taking key1 out of
// key12,key1 leaves key12. Duplicates all go and the remaining pieces keep their order, so b,a,c
// without a becomes b,c.
TEST_F(GameInfoDataManagerTest, DeleDataRemovesEveryExactPiece) {
  struct Case {
    const char* old;
    const char* sele;
    const char* result;
  };
  for (const Case& c : {Case{"a,b,a", "a", "b"}, Case{"b", "a", "b"}, Case{"a", "a", ""}, Case{"", "a", ""},
                        Case{"key12,key1", "key1", "key12"}, Case{"a,a,a", "a", ""}, Case{"b,a,c", "a", "b,c"}})
    EXPECT_EQ(GameInfoDataManager::deleData(c.old, c.sele), c.result) << c.old << " - " << c.sele;
}

// The return value tells whether the item was there. One call removes both copies of a, so the
// second call finds none and returns false.
TEST_F(GameInfoDataManagerTest, UsingAnItemRewritesOnlyWhenSomethingWasRemoved) {
  w.prefs().setString("Inventory3", "a,b,a");
  EXPECT_TRUE(store->useInventory("a"));
  EXPECT_EQ(text("Inventory3"), "b");
  EXPECT_FALSE(store->useInventory("a"));
  EXPECT_EQ(text("Inventory3"), "b");
  EXPECT_FALSE(store->useInventory("zzz"));
  EXPECT_FALSE(w.prefs().hasKey("Inventory4"));
}

// The joined list skips the empty level 2 and the absent level 4, and keeps a name carried by two
// levels twice. Using y takes it from level 3, the lowest level that has it, and leaves the copy
// of level 5.
TEST_F(GameInfoDataManagerTest, CarriedItemsComeFromTheLowestLevelAndJoinInLevelOrder) {
  w.prefs().setString("DontDestoryInventory1", "x");
  w.prefs().setString("DontDestoryInventory2", "");
  w.prefs().setString("DontDestoryInventory3", "y,z");
  w.prefs().setString("DontDestoryInventory5", "y");
  EXPECT_EQ(store->GetAllDontDestoryInventory(), "x,y,z,y");
  EXPECT_EQ(store->GetDontDestoryInventory(), "y,z");  // 1000: the current level
  EXPECT_TRUE(store->useDontDestoryInventory("y"));
  EXPECT_EQ(text("DontDestoryInventory3"), "z");
  EXPECT_EQ(text("DontDestoryInventory5"), "y");
  EXPECT_FALSE(store->useDontDestoryInventory("q"));
}

// Levels 2 and 4 get the same data and only level 4 is reset, so a key composed for the wrong
// level shows either as a leftover in 4 or as a loss in 2.
TEST_F(GameInfoDataManagerTest, LevelResetForgetsTheLevelAndNothingElse) {
  auto fill = [&](int level) {
    GameManager::cur_level = level;
    for (int s = 1; s <= 5; ++s) {
      store->ChangeGuiZiState("cab", s, true);
      store->ChangePutItemState("key", s, true);
      store->addCanOpenName("7", s);
      store->addDontCanOpenName("8", s);
      store->addAllShowOBJName("vase", s);
      // These three kinds of entry are planted directly and no name list mentions them, so the
      // reset must reach them by their composed keys.
      w.prefs().setInt("L" + std::to_string(level) + "_OverGuiZi" + std::to_string(s) + "18", 1);
      w.prefs().setInt("L" + std::to_string(level) + "_GuiZiOpen" + std::to_string(s) + "21", 1);
      w.prefs().setInt("L" + std::to_string(level) + "_OverEvent" + std::to_string(s) + "1", 1);
    }
    store->ChangeGetItemState("coin", true);
    store->ChangeOPState("lever", true);
    store->saveInventory("rope");
    store->saveDontDestoryInventory("lamp");
    w.prefs().setInt("L" + std::to_string(level) + "_GetItem3", 1);
    w.prefs().setInt("isPassLevel" + std::to_string(level), 1);
    w.prefs().setInt("levelUnlock" + std::to_string(level), 1);
    w.prefs().setString(std::to_string(level) + "spot1", "key");  // a take-back slot
  };
  fill(2);
  fill(4);
  w.prefs().setInt("goldCount", 11);

  store->deleLevelData(4);

  GameManager::cur_level = 4;
  for (int s = 1; s <= 5; ++s) {
    EXPECT_FALSE(store->GetGuiZiState("cab", s));
    EXPECT_FALSE(store->GetPutItemState("key", s));
    EXPECT_EQ(store->GetAllCanOpenName(4, s), "");
    EXPECT_EQ(store->GetAllDontCanOpenName(4, s), "");
    EXPECT_EQ(store->GetAllShowOBJName(4, s), "");
    EXPECT_FALSE(w.prefs().hasKey("L4" + std::to_string(s) + "cab"));
    EXPECT_FALSE(w.prefs().hasKey("L4PutItemState_" + std::to_string(s) + "key"));
    EXPECT_FALSE(w.prefs().hasKey("L4_OverGuiZi" + std::to_string(s) + "18"));
    EXPECT_FALSE(w.prefs().hasKey("L4_GuiZiOpen" + std::to_string(s) + "21"));
    EXPECT_FALSE(w.prefs().hasKey("L4_OverEvent" + std::to_string(s) + "1"));
  }
  EXPECT_FALSE(store->GetGetItemState("coin"));
  EXPECT_FALSE(w.prefs().hasKey("L4GetItemState_coin"));
  EXPECT_TRUE(store->GetOPState("lever", true));  // back to its default
  EXPECT_FALSE(w.prefs().hasKey("L4OPlever"));
  EXPECT_EQ(store->GetInventory(), "");
  EXPECT_EQ(store->GetDontDestoryInventory(4), "");
  for (const char* key : {"L4_GetItem3", "isPassLevel4", "allOPState4", "AllGetItemName4"})
    EXPECT_FALSE(w.prefs().hasKey(key)) << key;
  EXPECT_TRUE(w.log.contains("coin"));  // the pickup list goes to the log first

  // The reset spares the unlock mark, the coins and the slot 4spot1, although that key starts with
  // the level's number.
  EXPECT_EQ(entry("levelUnlock4"), 1);
  EXPECT_EQ(text("4spot1"), "key");
  EXPECT_EQ(entry("goldCount"), 11);

  GameManager::cur_level = 2;
  for (int s = 1; s <= 5; ++s) {
    EXPECT_TRUE(store->GetGuiZiState("cab", s));
    EXPECT_TRUE(store->GetPutItemState("key", s));
    EXPECT_EQ(entry("L2_OverGuiZi" + std::to_string(s) + "18"), 1);
  }
  EXPECT_TRUE(store->GetGetItemState("coin"));
  EXPECT_TRUE(store->GetOPState("lever", false));
  EXPECT_EQ(store->GetInventory(), "rope");
  EXPECT_EQ(entry("isPassLevel2"), 1);
}

// The store sits on a node that must outlive the scene change, since a pointer taken before the
// load is still used after it.
TEST_F(GameInfoDataManagerTest, OneStoreSurvivesSceneLoads) {
  w.assets.write("scenes/next.json", R"({ "name": "next", "children": [ { "name": "x" } ] })");
  w.world.step(0.02f);
  w.world.loadScene("next");
  w.world.step(0.02f);
  EXPECT_EQ(GameInfoDataManager::GetInstance(), store);
  EXPECT_EQ(w.world.find("GameInfoDataManager"), store->node());
}

}  // namespace
