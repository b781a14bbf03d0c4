// The hint page's text is written on the right page's rules, in every language: a line of text is
// as tall as the rules are apart, the first line's foot stands just on the first rule, and every
// shipped hint text ends on a rule (a longer one would run off the ruled lines under the counter).
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextRenderer.h"
#include "game/content/readTipData.h"
#include "tests/game/content/ContentWorld.h"

namespace {

std::string fileText(const std::string& path) {
  std::ifstream in(ContentWorld::shippedAssets() + "/" + path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

const ed::Json* child(const ed::Json& node, const std::string& name) {
  if (const ed::Json* children = node.get("children"))
    for (const ed::Json& c : children->items())
      if (c.get("name") && c.get("name")->asString() == name) return &c;
  return nullptr;
}

// The page text's label as the panel template places it on the board (board pixels, y down).
struct PageText {
  float top = 0, width = 0;
  int fontSize = 0;
  float lineSpacing = 1;
};

PageText pageText() {
  std::string error;
  ed::Json panel = ed::Json::parse(fileText("help/helpPanel.json"), &error);
  EXPECT_TRUE(error.empty()) << error;
  const ed::Json* root = child(panel, "root");
  const ed::Json* info = root ? child(*root, "infoText") : nullptr;
  EXPECT_NE(info, nullptr);
  PageText t;
  if (!info) return t;
  const ed::Json& rect = *info->get("rect");
  float boardHeight = float(root->get("rect")->get("size")->items()[1].asNumber());
  t.top = boardHeight / 2 - float(rect.get("pos")->items()[1].asNumber()) - float(rect.get("size")->items()[1].asNumber()) / 2;
  t.width = float(rect.get("size")->items()[0].asNumber());
  for (const ed::Json& c : info->get("components")->items())
    if (c.get("type")->asString() == "Text") {
      t.fontSize = int(c.get("fontSize")->asNumber());
      t.lineSpacing = float(c.get("lineSpacing")->asNumber());
    }
  return t;
}

// The heights of the right page's rules on the board picture.
std::vector<int> rules() {
  std::string board = fileText("help/panel/board.svg");
  std::smatch ruled;
  static const std::regex ruledPath("ruled lines of the right page -->\\s*<path d=\"([^\"]*)\"");
  EXPECT_TRUE(std::regex_search(board, ruled, ruledPath));
  std::vector<int> ys;
  std::string d = ruled[1];
  static const std::regex moveTo("M\\s*\\d+\\s+(\\d+)");
  for (std::sregex_iterator m(d.begin(), d.end(), moveTo), end; m != end; ++m)
    ys.push_back(std::stoi((*m)[1]));
  return ys;
}

// The lowest row of SURFACE with any ink: a glyph's foot.
int footOf(const SDL_Surface* s) {
  for (int y = s->h - 1; y >= 0; --y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) > 96) return y;
  }
  return -1;
}

struct Language {
  ed::SystemLanguage language;
  const char* country;
};

TEST(HintPageRules, EveryHintTextIsWrittenOnThePageRules) {
  PageText text = pageText();
  std::vector<int> ys = rules();
  ASSERT_GE(ys.size(), 2u);
  int pitch = ys[1] - ys[0];
  readTipData::Table hints;
  readTipData::readInto("Data/config", fileText("Data/config.xml"), hints);
  ASSERT_FALSE(hints.empty());

  for (Language lang : {Language{ed::SystemLanguage::ChineseSimplified, "中国"}, Language{ed::SystemLanguage::Japanese, "日本"},
                        Language{ed::SystemLanguage::English, "美国"}}) {
    ed::FontLibrary fonts("", ed::FontLibrary::familyFor(lang.language));
    ASSERT_TRUE(fonts.usable());
    ed::TextRenderer renderer(fonts);
    auto render = [&](const std::string& s) {
      ed::TextParams p;
      p.text = s;
      p.fontPixels = text.fontSize;
      p.lineSpacing = text.lineSpacing;
      p.boxWidth = text.width;
      p.boxHeight = 1000;
      return renderer.render(p).surface;
    };
    SDL_Surface* latin = render("Ex");
    SDL_Surface* han = render("門");
    ASSERT_TRUE(latin && han);
    EXPECT_EQ(latin->h, pitch) << lang.country << ": a line of text is not as tall as the rules are apart";
    // Latin letters stand on the alphabetic baseline, a Han character's box reaches a little under it.
    for (SDL_Surface* glyph : {latin, han}) {
      float foot = text.top + float(footOf(glyph));
      EXPECT_LT(foot, float(ys[0])) << lang.country << ": the first line's foot is on or under the first rule";
      EXPECT_GT(foot, float(ys[0] - 8)) << lang.country << ": the first line floats over the first rule";
    }
    for (SDL_Surface* s : {latin, han}) SDL_FreeSurface(s);

    for (const auto& [set, pages] : hints)
      for (const auto& [page, countries] : pages) {
        auto own = countries.find(lang.country);
        if (own == countries.end()) continue;
        SDL_Surface* written = render(own->second);
        ASSERT_NE(written, nullptr);
        EXPECT_LE(written->h / pitch, int(ys.size())) << lang.country << " hint " << set << "/" << page << " runs past the last rule";
        SDL_FreeSurface(written);
      }
  }
}

}  // namespace
