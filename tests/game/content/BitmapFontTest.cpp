// The BMFont text reader, MyFont's character table and the line layout a Text draws from it.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "engine/ui/Font.h"
#include "game/content/BMFont.h"
#include "game/content/MyFont.h"
#include "tests/game/content/ContentWorld.h"

namespace {

// Two glyphs, ids 49 ('1') and 47 ('/'), with a negative xoffset and a negative kerning amount so
// that signs are exercised, and CRLF line ends.
const char* kDescription =
    "info face=\"Brass Digits\" size=62 bold=0 padding=0,0,0,0 spacing=2,0\r\n"
    "common lineHeight=62 base=60 scaleW=200 scaleH=100 pages=1 packed=0\r\n"
    "page id=0 file=\"digits.png\"\r\n"
    "chars count=2\r\n"
    "char id=49   x=10  y=20  width=30  height=50  xoffset=2  yoffset=4  xadvance=34  page=0  chnl=15\r\n"
    "char id=47   x=50  y=0   width=20  height=40  xoffset=-1 yoffset=0  xadvance=18  page=0  chnl=15\r\n"
    "kernings count=1\r\n"
    "kerning first=49 second=47 amount=-2\r\n";

TEST(BMFont, ReadsTheTextFormat) {
  BMFont font;
  ASSERT_TRUE(font.parse("digits", kDescription));
  EXPECT_EQ(font.face, "Brass Digits");
  EXPECT_EQ(font.scaleW, 200);
  EXPECT_EQ(font.scaleH, 100);
  ASSERT_EQ(font.pages.size(), 1u);
  EXPECT_EQ(font.pages[0], "digits.png");
  ASSERT_EQ(font.glyphs.size(), 2u);
  const BMFont::Glyph* one = font.glyph('1');
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->x, 10);
  EXPECT_EQ(one->yoffset, 4);
  EXPECT_EQ(font.glyph('/')->xoffset, -1);
  ASSERT_EQ(font.kernings.size(), 1u);
  EXPECT_EQ(font.kernings[0].amount, -2);
}

// Without a common line parse() fails and names the font in its log message. A bad number does not
// fail it: "6x5" and "wide" make the count of 2, and the glyph is still stored.
TEST(BMFont, RefusesADescriptionWithoutTextureSizeAndCountsBadNumbers) {
  ed::LogCapture log;
  BMFont font;
  EXPECT_FALSE(font.parse("broken", "info face=x\nchar id=65 x=1\n"));
  EXPECT_TRUE(log.contains("broken: no \"common\" line"));
  EXPECT_TRUE(font.parse("sloppy", "common scaleW=64 scaleH=64\nchar id=6x5 x=1 width=\"wide\"\n"));
  EXPECT_TRUE(log.contains("sloppy: 2 values are not numbers"));
  EXPECT_EQ(font.glyphs.size(), 1u);
  EXPECT_FALSE(font.parse("empty", ""));
}

// Adding the component registers nothing yet; the first step fills the table under the name in
// m_myFont, which is why the lookup before it gives null.
TEST(MyFont, FillsTheFontsCharacterTableAndTheTextLayoutUsesIt) {
  ContentWorld content;
  ed::Node* node = content.world.createNode("fonts");
  MyFont* loader = node->addComponent<MyFont>();
  loader->m_myFont = "counter";
  loader->m_data = "fonts/counter";  // the shipped description
  EXPECT_EQ(ed::Font::bitmap("counter"), nullptr);
  content.world.step(0);
  const ed::Font* font = ed::Font::bitmap("counter");
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->picture, "fonts/counter");
  EXPECT_EQ(font->characterInfo.size(), 11u);

  // the table's own form: texture rect from the top of the picture downwards, quad on the pen
  BMFont description;
  ASSERT_TRUE(description.parse("digits", kDescription));
  // This description has no '7', so finding one below shows that the table was filled from the
  // shipped text and does not follow a later change of mbFont.
  loader->mbFont = description;
  const ed::CharacterInfo* seven = font->character('7');
  ASSERT_NE(seven, nullptr);
  // '7' starts 280 pixels into a picture 448 wide. The v axis runs upwards, so the top edge is 1
  // and the height is negative: 62 of 64 pixels, downwards.
  EXPECT_FLOAT_EQ(seven->uv.x, 280.0f / 448);
  EXPECT_FLOAT_EQ(seven->uv.y, 1);
  EXPECT_FLOAT_EQ(seven->uv.height, -62.0f / 64);
  EXPECT_FLOAT_EQ(seven->vert.y, 0);
  EXPECT_FLOAT_EQ(seven->advance, 40);

  // Size 31 is half of the font's 62 pixels, so each advance is halved: 40 becomes 20 for '1' and
  // '8', and the slash adds 19, giving a line width of 59. Source rects stay in unscaled picture
  // pixels.
  std::vector<ed::GlyphQuad> quads = font->layout("1/8x", 31, {448, 64});
  ASSERT_EQ(quads.size(), 3u);  // "x" is not in the font
  EXPECT_FLOAT_EQ(quads[0].source.x, 40);
  EXPECT_FLOAT_EQ(quads[0].source.y, 0);
  EXPECT_FLOAT_EQ(quads[0].source.height, 62);
  EXPECT_FLOAT_EQ(quads[0].target.height, 31);
  EXPECT_FLOAT_EQ(quads[1].target.x, 20);  // half of the 40-pixel advance
  EXPECT_FLOAT_EQ(font->lineWidth("1/8", 31), 20 + 19 + 20);
}

// The step must survive a description that cannot be found, and the name stays unregistered, so
// lookups give null and not an empty font.
TEST(MyFont, AMissingDescriptionLeavesTheFontWithoutATable) {
  ContentWorld content;
  MyFont* loader = content.world.createNode("fonts")->addComponent<MyFont>();
  loader->m_myFont = "nothing";
  loader->m_data = "fonts/none";
  content.world.step(0);
  EXPECT_EQ(ed::Font::bitmap("nothing"), nullptr);
}

}  // namespace
