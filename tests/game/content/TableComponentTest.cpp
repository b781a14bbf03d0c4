// When the table components read: the other-text table as soon as it is created, the others
// when they start, and each only while its class-wide table is still empty.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "game/content/GameTIshi.h"
#include "game/content/otherInfo.h"
#include "tests/game/content/ContentWorld.h"
#include "tests/game/content/SheetFixture.h"

namespace {

namespace fs = std::filesystem;

class TableComponent : public ::testing::Test {
 protected:
  // The process id keeps test programs running at the same time out of each other's folder. Data
  // must exist before write(), since an ofstream does not create folders.
  TableComponent() : dir(fs::temp_directory_path() / ("ed_tables_" + std::to_string(::getpid()))) {
    fs::create_directories(dir / "Data");
  }
  ~TableComponent() override { fs::remove_all(dir); }

  // Replaces the whole table file. The stream is a temporary, so the file is flushed and closed
  // when the statement ends and a component created next reads all of it.
  void write(const std::string& name, const std::vector<fixture::Row>& rows) {
    std::ofstream(dir / "Data" / (name + ".xml")) << fixture::sheet(rows);
  }

  fs::path dir;
};

// The two tables spell the same country differently, USA here and 美国 in GameTip. The empty check
// before the step shows that creating GameTIshi alone reads nothing.
TEST_F(TableComponent, OtherTextReadsWhenCreatedAndGameTipWhenItStarts) {
  write("OtherInfo", {{"h"}, {"USA", "7", "Narrator"}});
  write("GameTip", {{"h"}, {"美国", "1", "Well done"}});
  ContentWorld content(dir.string());
  ed::Node* node = content.world.createNode("tables");
  node->addComponent<otherInfo>();
  node->addComponent<GameTIshi>();
  EXPECT_EQ(otherInfo::getInfo(7), "Narrator");
  EXPECT_TRUE(GameTIshi::langhuageDire.empty());
  content.world.step(0.02f);
  EXPECT_EQ(GameTIshi::getInfo(1), "Well done");
}

TEST_F(TableComponent, AFilledTableIsNotReadAgainButAnEmptyOneIs) {
  ContentWorld content(dir.string());
  {
    ed::LogCapture log;
    content.world.createNode("first")->addComponent<otherInfo>();
    EXPECT_TRUE(otherInfo::langhuageDire.empty());
    EXPECT_TRUE(log.contains("Data/OtherInfo"));  // the missing resource is reported
  }
  write("OtherInfo", {{"h"}, {"USA", "7", "first read"}});
  content.world.createNode("second")->addComponent<otherInfo>();
  EXPECT_EQ(otherInfo::getInfo(7), "first read");
  // The file now differs, but the table already holds id 7, so the third component leaves it alone
  // and the old text stays.
  write("OtherInfo", {{"h"}, {"USA", "7", "edited later"}});
  content.world.createNode("third")->addComponent<otherInfo>();
  EXPECT_EQ(otherInfo::getInfo(7), "first read");
}

}  // namespace
