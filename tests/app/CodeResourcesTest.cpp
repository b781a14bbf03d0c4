// Every resource path the game's code writes as a literal is declared where the linter reads
// it, so a template or sound the code asks for can never go missing unnoticed. The sources are
// read from beside the assets folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/ContentLintCodeResources.h"
#include "tests/game/content/ContentWorld.h"

namespace {

namespace fs = std::filesystem;
using ed::app::ContentLintCodeResources;

// A literal whose first part is a folder of the assets ("Prefabs/…", "music/…", "game3/scene/").
const std::regex kResourceLiteral(
    R"re("((?:Prefabs|music|help|item|ui|home|Data|fonts|avatar|puzzles|settings|gallery|uiPanel|scenes|game[0-9]+)/[^"\s]*)")re");
const std::regex kSceneLoad(R"re(loadScene\("([^"]+)"\))re");

bool declared(const std::string& literal) {
  for (auto& e : ContentLintCodeResources::all())
    if (e.path == literal) return true;
  return false;
}

TEST(CodeResources, EveryLiteralPathInTheGameCodeIsDeclared) {
  fs::path game = fs::path(ContentWorld::shippedAssets()).parent_path() / "game";
  ASSERT_TRUE(fs::is_directory(game)) << game;
  int literals = 0;
  for (auto& entry : fs::recursive_directory_iterator(game)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      if (line.find("#include") != std::string::npos) continue;
      std::string code = line.substr(0, line.find("//"));  // what a comment mentions is not asked for
      for (std::sregex_iterator it(code.begin(), code.end(), kResourceLiteral), end; it != end; ++it, ++literals)
        EXPECT_TRUE(declared((*it)[1])) << entry.path().string() << ":" << n << ": \"" << (*it)[1]
                                        << "\" is not in ContentLintCodeResources::all()";
      for (std::sregex_iterator it(code.begin(), code.end(), kSceneLoad), end; it != end; ++it) {
        const auto& scenes = ContentLintCodeResources::scenes();
        EXPECT_NE(std::find(scenes.begin(), scenes.end(), (*it)[1].str()), scenes.end())
            << entry.path().string() << ":" << n << ": scene " << (*it)[1] << " is not in ContentLintCodeResources::scenes()";
      }
    }
  }
  EXPECT_GT(literals, 40);
}

}  // namespace
