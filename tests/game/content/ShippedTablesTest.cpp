// The shipped spreadsheets: every id the code asks for is there in Chinese, Japanese and
// English, and a table saved again by LibreOffice Calc reads exactly the same.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "game/content/GameTIshi.h"
#include "game/content/otherInfo.h"
#include "game/content/readItemData.h"
#include "game/content/readTipData.h"
#include "game/content/talkInfos.h"
#include "tests/game/content/ContentWorld.h"

namespace {

namespace fs = std::filesystem;
using ed::SystemLanguage;

const SystemLanguage kLanguages[] = {SystemLanguage::ChineseSimplified, SystemLanguage::Japanese, SystemLanguage::English};

class ShippedTables : public ::testing::Test {
 protected:
  void SetUp() override {
    otherInfo::newRead();
    GameTIshi::newRead();
    readTipData::newRead();
    talkInfos::newRead();
    readItemData::newRead();
  }
  ContentWorld content;
};

TEST_F(ShippedTables, CarryEveryFixedIdInEachLanguage) {
  for (SystemLanguage language : kLanguages) {
    SCOPED_TRACE(ed::languageName(language));
    content.language(language);
    for (int id = 1; id <= 17; ++id) EXPECT_NE(otherInfo::getInfo(id), "") << "other text " << id;
    for (int id : {1, 8}) EXPECT_NE(GameTIshi::getInfo(id), "") << "tip " << id;
    for (int talk = 1; talk <= 4; ++talk) {
      auto lines = talkInfos::getTalkList(talk);
      ASSERT_TRUE(lines) << "talk " << talk;
      for (const std::string& line : *lines) EXPECT_NE(line.find('|'), std::string::npos) << line;
    }
  }
}

// Hint pages of every shipped level: a text in each language and a picture. Level 1 ships its
// first step only, so hint sets 9 and 10 (its second and third step) have no pages yet. Level 5
// has the page count of the "help/helpPanel" template (6).
TEST_F(ShippedTables, EveryShippedLevelHasItsHintPages) {
  const std::vector<std::pair<int, int>> setsByLevel[] = {
      {}, {{1, 5}}, {{2, 7}}, {{3, 8}}, {{4, 8}}, {{5, 6}}, {{6, 8}}, {{7, 6}}, {{8, 10}}};
  for (int level = 1; level <= 8; ++level) {
    if (!fs::is_directory(fs::path(ed::Resources::root()) / ("game" + std::to_string(level)))) continue;
    for (auto [set, pages] : setsByLevel[level]) {
      for (int page = 1; page <= pages; ++page) {
        std::string picture = "help/" + std::to_string(set) + "/" + std::to_string(page);
        EXPECT_TRUE(ed::Resources::exists(picture, ed::ResourceKind::Picture)) << picture;
        for (SystemLanguage language : kLanguages) {
          content.language(language);
          EXPECT_NE(readTipData::getInfo(set, page), "") << picture << " " << ed::languageName(language);
        }
      }
    }
  }
}

TEST_F(ShippedTables, EveryShippedItemHasANameInEachLanguage) {
  fs::path items = fs::path(ed::Resources::root()) / "item";
  if (!fs::is_directory(items)) GTEST_SKIP() << "no items shipped yet";
  for (const auto& file : fs::directory_iterator(items)) {
    std::string item = file.path().stem().string();
    if (item == "default") continue;
    for (SystemLanguage language : kLanguages) {
      content.language(language);
      EXPECT_NE(readItemData::getInfo(item), "") << item << " " << ed::languageName(language);
    }
  }
}

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Calc leaves out empty cells, writes its own styles and namespaces and puts everything on one
// line; none of that may change what the game reads.
TEST(ShippedTablesInCalc, ReadTheSameAfterLibreOfficeSavesThem) {
  if (std::system("command -v libreoffice >/dev/null 2>&1") != 0) GTEST_SKIP() << "LibreOffice is not installed";
  fs::path data = fs::path(ContentWorld::shippedAssets()) / "Data";
  fs::path out = fs::temp_directory_path() / ("ed_calc_" + std::to_string(::getpid()));
  fs::create_directories(out);
  std::string command = "libreoffice -env:UserInstallation=file://" + (out / "profile").string() +
                        " --headless --convert-to 'xml:MS Excel 2003 XML' --outdir '" + out.string() + "'";
  for (const char* name : {"GameTip", "OtherInfo", "config", "talkInfo", "itemPro"})
    command += " '" + (data / (std::string(name) + ".xml")).string() + "'";
  ASSERT_EQ(std::system((command + " >/dev/null 2>&1").c_str()), 0);

  auto same = [&](const char* name, auto readInto, auto table) {
    SCOPED_TRACE(name);
    std::string shipped = readFile(data / (std::string(name) + ".xml"));
    std::string saved = readFile(out / (std::string(name) + ".xml"));
    ASSERT_FALSE(saved.empty());
    EXPECT_NE(shipped, saved);  // really Calc's own writing
    auto fromShipped = table, fromSaved = table;
    readInto(name, shipped, fromShipped);
    readInto(name, saved, fromSaved);
    EXPECT_FALSE(fromShipped.empty());
    EXPECT_EQ(fromShipped, fromSaved);
  };
  same("GameTip", GameTIshi::readInto, GameTIshi::Table{});
  same("OtherInfo", otherInfo::readInto, otherInfo::Table{});
  same("config", readTipData::readInto, readTipData::Table{});
  same("talkInfo", talkInfos::readInto, talkInfos::Table{});
  same("itemPro", readItemData::readInto, readItemData::Table{});
  fs::remove_all(out);
}

}  // namespace
