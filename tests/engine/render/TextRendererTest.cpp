// Text layout: wrapping at spaces and between CJK characters, the characters that keep to their
// neighbours at a break, closing marks pushed in at half width at the end of a full line, and
// alignment in the box.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/TextRenderer.h"

namespace ed::test {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  RenderedText render(const std::string& text, float width, TextAnchor anchor = TextAnchor::UpperLeft) {
    return renderWith(renderer_, text, width, anchor);
  }
  RenderedText renderWith(TextRenderer& renderer, const std::string& text, float width,
                          TextAnchor anchor = TextAnchor::UpperLeft) {
    TextParams p;
    p.text = text;
    p.fontPixels = 20;
    p.boxWidth = width;
    p.boxHeight = 200;
    p.anchor = anchor;
    RenderedText r = renderer.render(p);
    if (r.surface) surfaces_.push_back(r.surface);
    return r;
  }
  int lineHeight() { return render("門", 500).surface->h; }
  int linesOf(TextRenderer& renderer, const std::string& text, float width) {
    return renderWith(renderer, text, width).surface->h / renderWith(renderer, "門", 500).surface->h;
  }
  ~TextLayoutTest() override {
    for (SDL_Surface* s : surfaces_) SDL_FreeSurface(s);
  }
  FontLibrary fonts_;
  TextRenderer renderer_{fonts_};
  std::vector<SDL_Surface*> surfaces_;
};

// The sum of the alpha of every pixel: the ink a text leaves on its surface.
long inkOf(const SDL_Surface* s) {
  long sum = 0;
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) sum += row[x] >> 24;
  }
  return sum;
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndBetweenCjkCharacters) {
  ASSERT_TRUE(fonts_.usable());
  int oneLine = render("word", 500).surface->h;
  EXPECT_GE(render("several words that need wrapping", 120).surface->h, 3 * oneLine);
  EXPECT_GE(render("八扇门找到钥匙打开下一扇门", 100).surface->h, 3 * oneLine);
  EXPECT_EQ(render("line one\nline two", 500).surface->h, 2 * oneLine);
  EXPECT_LE(render("several words that need wrapping", 120).surface->w, 120);
  EXPECT_EQ(render("", 100).surface, nullptr);
}

// Japanese and Chinese break between any two characters, except that closing punctuation, small
// kana and the long-vowel mark never begin a line and opening brackets never end one: the
// character next to them moves with them, so a line comes out one character short.
TEST_F(TextLayoutTest, PunctuationAndSmallKanaKeepToTheirNeighbours) {
  ASSERT_TRUE(fonts_.usable());
  int wide = render("門", 500).surface->w;
  float fourWide = 4.2f * float(wide);  // too narrow for a closing mark at half width after the fourth
  struct Case {
    const char* text;
    const char* why;
  } cases[] = {
      {"扉を開け。", "a full stop"},
      {"扉を開けっ", "a small tsu"},
      {"扉を開けー", "the long-vowel mark"},
      {"扉を開「鍵", "an opening bracket at a line's end"},
  };
  for (const Case& c : cases) {
    RenderedText r = render(c.text, fourWide);
    EXPECT_LE(r.surface->w, 3 * wide + wide / 2) << c.why << ": the fourth character should have moved down";
    EXPECT_GE(r.surface->h, 2 * lineHeight()) << c.why;
  }
  EXPECT_GT(render("扉を開けた", fourWide).surface->w, 3 * wide + wide / 2) << "without them a line holds four";
  EXPECT_EQ(render("f(x)", 10).surface->h, lineHeight()) << "a Latin bracket breaks no word";
}

// A full line whose next character comes with a closing mark keeps them both when the mark fits
// at half width (its ink is all in the first half), instead of leaving them alone on a line of
// their own; where even that does not fit, they go down together as before.
TEST_F(TextLayoutTest, AClosingMarkAtAFullLinesEndIsSetAtHalfWidth) {
  ASSERT_TRUE(fonts_.usable());
  FontLibrary japanese("", FontLibrary::familyFor(SystemLanguage::Japanese));
  TextRenderer ja{japanese};
  float em = float(render("門", 500).surface->w);
  struct Case {
    TextRenderer* face;
    const char* text;
    int perLine;   // characters that fill a line
    int pushedIn;  // its lines with the mark at half width
  } cases[] = {
      {&ja, "ゲームを評価してもコインがもらえます。", 9, 2},
      {&ja, "動画を見るとコインがもらえます。", 5, 3},
      {&ja, "コインでヒントのページを解除できます。", 6, 3},
      {&ja, "扉が開いた」", 5, 1},
      {&renderer_, "请先找到钥匙，然后打开门。", 6, 2},
      {&renderer_, "找到钥匙、打开门）", 4, 2},
  };
  for (const Case& c : cases) {
    float roomForHalf = float(c.perLine) * em + 0.6f * em;
    float noRoom = float(c.perLine) * em + 0.3f * em;
    EXPECT_EQ(linesOf(*c.face, c.text, roomForHalf), c.pushedIn) << c.text;
    EXPECT_LE(float(renderWith(*c.face, c.text, roomForHalf).surface->w), roomForHalf) << c.text << ": drawn no wider than the box";
    EXPECT_EQ(linesOf(*c.face, c.text, noRoom), c.pushedIn + 1) << c.text << ": pushed out when half width does not fit";
  }
}

TEST_F(TextLayoutTest, AMarkPushedInKeepsAllItsInkInsideTheLine) {
  FontLibrary japanese("", FontLibrary::familyFor(SystemLanguage::Japanese));
  TextRenderer ja{japanese};
  float em = float(render("門", 500).surface->w);
  RenderedText pushedIn = renderWith(ja, "もらえます。", 5.6f * em);
  RenderedText free = renderWith(ja, "もらえます。", 500);
  ASSERT_EQ(pushedIn.surface->h, free.surface->h) << "one line";
  EXPECT_LT(pushedIn.surface->w, free.surface->w) << "the line is measured with the mark at half width";
  EXPECT_EQ(inkOf(pushedIn.surface), inkOf(free.surface)) << "and the mark's ink is all drawn";
}

// Where the mark at the line's end at half width is not enough, the full stops and commas inside
// the line give their blank halves too; their ink is all drawn, none covered by what follows.
TEST_F(TextLayoutTest, MarksInsideAPushedInLineGiveTheirBlankHalvesToo) {
  FontLibrary japanese("", FontLibrary::familyFor(SystemLanguage::Japanese));
  TextRenderer ja{japanese};
  float em = float(render("門", 500).surface->w);
  const std::string text = "扉は開いた。鍵は、机の上にある。";  // fifteen characters, then "る。"
  RenderedText pushedIn = renderWith(ja, text, 15.2f * em);
  RenderedText free = renderWith(ja, text, 500);
  EXPECT_EQ(pushedIn.surface->h, free.surface->h) << "one line";
  EXPECT_LE(float(pushedIn.surface->w), 15.2f * em);
  EXPECT_EQ(inkOf(pushedIn.surface), inkOf(free.surface));
  EXPECT_EQ(linesOf(ja, "扉は開いた鍵は机の上にある。", 13.2f * em), 2) << "no marks inside: pushed out";
}

// A face that centres its full stop and comma (Traditional Chinese) has no blank half to give:
// such a mark goes down with its character.
TEST_F(TextLayoutTest, AMarkCentredInItsAdvanceIsNotPushedIn) {
  FontLibrary traditional("Noto Sans CJK TC");
  ASSERT_TRUE(traditional.usable());
  TextRenderer tc{traditional};
  float em = float(render("門", 500).surface->w);
  EXPECT_EQ(linesOf(tc, "請先找到鑰匙，然後打開門。", 6.6f * em), 3);
}

TEST_F(TextLayoutTest, LatinPunctuationIsNotPushedIn) {
  int words = render("Open the door", 500).surface->w;
  int period = render("Open the door.", 500).surface->w - words;
  ASSERT_GT(period, 1);
  EXPECT_EQ(render("Open the door.", float(words + period - 1)).surface->h, 2 * lineHeight());
  EXPECT_EQ(render("Open the door.", float(words + period)).surface->w, words + period);
}

// A line typing in is drawn where the whole line puts it: each letter shown has the whole text's
// pixels, so a word begun at a line's end is not drawn there first and then moved down.
TEST_F(TextLayoutTest, ATextTypingInKeepsTheWholeTextsLines) {
  ASSERT_TRUE(fonts_.usable());
  struct Case {
    std::string text, shown;
    float width;
  } cases[] = {{"several words that need wrapping", "several words th", 120},
               {"<b>bold</b> words wrap like the rest", "<b>bold</b> words wr", 110},
               {"コインでヒントのページを解除できます。", "コインでヒントのページを解除でき", 170},
               {"门后还有一扇门，门上挂着一把锁。", "门后还有一扇门，门上挂", 120}};
  for (const Case& c : cases) {
    TextParams p;
    p.text = c.text;
    p.fontPixels = 20;
    p.boxWidth = c.width;
    p.boxHeight = 200;
    RenderedText whole = renderer_.render(p);
    p.shownBytes = c.shown.size();
    RenderedText part = renderer_.render(p);
    ASSERT_TRUE(whole.surface && part.surface) << c.text;
    surfaces_.push_back(whole.surface), surfaces_.push_back(part.surface);
    EXPECT_EQ(part.surface->w, whole.surface->w) << c.text;
    EXPECT_EQ(part.surface->h, whole.surface->h) << c.text;
    EXPECT_LT(inkOf(part.surface), inkOf(whole.surface)) << c.text;
    long strayInk = 0;
    for (int y = 0; y < part.surface->h; ++y) {
      auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(part.surface->pixels) + y * part.surface->pitch);
      auto* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(whole.surface->pixels) + y * whole.surface->pitch);
      for (int x = 0; x < part.surface->w; ++x)
        if ((a[x] >> 24) > (b[x] >> 24)) strayInk += (a[x] >> 24) - (b[x] >> 24);
    }
    EXPECT_EQ(strayInk, 0) << c.text << ": drawn where the whole text has no ink";
  }
}

TEST_F(TextLayoutTest, AlignsInsideTheBox) {
  RenderedText left = render("abc", 300, TextAnchor::UpperLeft);
  RenderedText right = render("abc", 300, TextAnchor::LowerRight);
  RenderedText centre = render("abc", 300, TextAnchor::MiddleCenter);
  EXPECT_FLOAT_EQ(left.x, 0);
  EXPECT_FLOAT_EQ(right.x, 300 - float(right.surface->w));
  EXPECT_FLOAT_EQ(right.y, 200 - float(right.surface->h));
  EXPECT_NEAR(centre.x, (300 - float(centre.surface->w)) / 2, 0.5f);
}

}  // namespace
}  // namespace ed::test
