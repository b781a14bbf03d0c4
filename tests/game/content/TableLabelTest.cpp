// Labels that take their words from the other-texts table, and the ids the shipped ones name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "game/content/otherInfo.h"
#include "game/content/otherInfoText.h"
#include "tests/game/content/ContentWorld.h"
#include "tests/game/content/SheetFixture.h"

namespace {

namespace fs = std::filesystem;
using ed::SystemLanguage;

TEST(otherInfoText, FillsItsLabelInThePlayersLanguageAndSurvivesANodeWithoutOne) {
  ContentWorld content;
  // The world is created first because a new one empties the class-wide tables and would discard
  // these rows. In four-cell rows the id and text are the last two cells, so "n" is only filler.
  otherInfo::readInto("t", fixture::sheet({{"h"}, {"中国", "n", "801", "十一月三日"}, {"日本", "n", "801", "11月3日"}, {"USA", "n", "801", "3 November"}}),
                      otherInfo::langhuageDire);
  content.language(SystemLanguage::Japanese);
  ed::Node* page = content.world.createNode("page");
  auto* label = page->addComponent<ed::Text>();
  label->text = "placeholder";
  // The id is set after the component is added and still takes effect, because the label is filled
  // during the step. A step of zero seconds is enough for that.
  page->addComponent<otherInfoText>()->textID = 801;
  ed::Node* bare = content.world.createNode("bare");
  bare->addComponent<otherInfoText>()->textID = 801;
  ed::LogCapture log;
  content.world.step(0);
  EXPECT_EQ(label->text, "11月3日");
  EXPECT_TRUE(log.contains("otherInfoText on bare has no Text"));
}

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A template that names a text id the table lacks shows an empty page in some language.
TEST(otherInfoText, EveryIdTheShippedTemplatesNameHasItsTextInEachLanguage) {
  ContentWorld content;
  otherInfo::newRead();
  // Matches only where textID directly follows the type in the JSON, with any white space after
  // the colons and the comma. Group 1 holds the digits of the id.
  const std::regex named(R"re("type":\s*"otherInfoText",\s*"textID":\s*(\d+))re");
  int found = 0;
  for (const auto& file : fs::recursive_directory_iterator(ed::Resources::root())) {
    if (file.path().extension() != ".json") continue;
    std::string text = readFile(file.path());
    for (std::sregex_iterator it(text.begin(), text.end(), named), end; it != end; ++it) {
      int id = std::stoi((*it)[1]);
      ++found;
      for (SystemLanguage language : {SystemLanguage::ChineseSimplified, SystemLanguage::Japanese, SystemLanguage::English}) {
        content.language(language);
        EXPECT_NE(otherInfo::getInfo(id), "") << file.path() << " text " << id << " " << ed::languageName(language);
      }
    }
  }
  // Without this check the test would pass with nothing compared if the templates were not found
  // or their layout no longer fitted the pattern.
  EXPECT_GT(found, 0) << "no shipped template names a table text";
}

}  // namespace
