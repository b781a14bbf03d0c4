// `eightdoors tables` exits non-zero, with the reason, for a table the game would not read,
// instead of printing an empty table as if all were well.
#include "game/content/TablesCommand.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "game/content/ContentTable.h"

namespace {

int runTables(const std::string& path) {
  std::string a0 = "tables", a1 = path, a2 = "--as", a3 = "GameTip";
  char* argv[] = {a0.data(), a1.data(), a2.data(), a3.data()};
  return TablesCommand::run(4, argv);
}

TEST(TablesCommand, ATableTheGameWouldNotReadFailsWithItsReason) {
  // A name of its own: runs side by side (other checkouts on this machine) would read each other's cases.
  std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("ed-tables-test-" + std::to_string(std::random_device{}()) + ".xml");
  struct Case {
    const char* name;
    std::string bytes;
    int exitCode;
    const char* reason;
  } cases[] = {
      {"too large", "<Workbook>" + std::string(ContentTable::kMaxBytes, ' ') + "</Workbook>", 1, "more than the"},
      {"not well-formed", "<Workbook><Worksheet>", 1, "not a well-formed spreadsheet"},
      {"empty but sound", "<Workbook/>", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(file, std::ios::binary) << c.bytes;
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_EQ(runTables(file.string()), c.exitCode);
    testing::internal::GetCapturedStdout();
    EXPECT_NE(testing::internal::GetCapturedStderr().find(c.reason), std::string::npos);
  }
  std::filesystem::remove(file);
}

}  // namespace
