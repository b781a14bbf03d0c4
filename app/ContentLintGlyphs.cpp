/*
 * Checks that the characters of the shipped texts have a glyph in the font that draws them.
 * check() first opens one Face per language, then tests the table texts against their language's
 * face, and last the Text components of the templates against a bitmap font or the zh face. All
 * three paths filter text through drawnCharacters(), so markup and white space do not count as
 * missing, and word their findings with describe(). Without a usable face for each of the three
 * languages the check stops early.
 */
#include "app/ContentLintGlyphs.h"

#include <cstdio>
#include <memory>
#include <set>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/device/SystemLanguage.h"
#include "engine/render/FontLibrary.h"
#include "engine/resources/Resources.h"
#include "game/content/BMFont.h"

namespace ed::app {
namespace {

// The code points of UTF-8 TEXT, without the rich-text tags and the white space a label lays out.
std::vector<char32_t> drawnCharacters(const std::string& text) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = text[i];
    // Whatever stands between "<" and the next ">" counts as markup. A "<" that is never closed
    // falls through and is treated as a drawn character.
    if (c == '<') {  // <b>, <color=#fff>, </size>: markup, not drawn
      size_t end = text.find('>', i);
      if (end != std::string::npos) {
        i = end + 1;
        continue;
      }
    }
    // The lead byte tells how many bytes follow and how many of its own bits count. For E4 B8 AD,
    // extra is 2 and cp starts at 4, then becomes 0x138 and finally 0x4E2D.
    int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    char32_t cp = extra == 0 ? c : extra == 1 ? c & 0x1F : extra == 2 ? c & 0x0F : c & 0x07;
    // The size test keeps a sequence cut off at the end of the text from being read past its end.
    for (int k = 1; k <= extra && i + k < text.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += extra + 1;
    // Drops control characters, the space, DEL, the ideographic space and the no-break space,
    // which need no visible glyph.
    if (cp > 0x20 && cp != 0x7F && cp != 0x3000 && cp != 0xA0) out.push_back(cp);
  }
  return out;
}

// Gives entries such as "U+0041 A", sorted by code point because the input is a set. The character
// is encoded back to UTF-8 so that it can be read in the output.
std::string describe(const std::set<char32_t>& missing) {
  std::string out;
  for (char32_t cp : missing) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", unsigned(cp));
    std::string utf8;
    if (cp < 0x80) utf8 = char(cp);
    else if (cp < 0x800) utf8 = {char(0xC0 | (cp >> 6)), char(0x80 | (cp & 0x3F))};
    else if (cp < 0x10000) utf8 = {char(0xE0 | (cp >> 12)), char(0x80 | ((cp >> 6) & 0x3F)), char(0x80 | (cp & 0x3F))};
    else utf8 = {char(0xF0 | (cp >> 18)), char(0x80 | ((cp >> 12) & 0x3F)), char(0x80 | ((cp >> 6) & 0x3F)), char(0x80 | (cp & 0x3F))};
    out += (out.empty() ? "" : ", ") + std::string(code) + " " + utf8;
  }
  return out;
}

// One face of the game font, asked for glyphs.
class Face {
 public:
  explicit Face(SystemLanguage language) : library_("", FontLibrary::familyFor(language)) {}
  bool usable() const { return library_.usable(); }
  bool shipped() const { return library_.shipped(); }
  const std::string& file() const { return library_.file(); }
  // Returns a set, so a character that occurs many times in the text is reported once.
  std::set<char32_t> missing(const std::string& text) {
    std::set<char32_t> out;
    for (char32_t cp : drawnCharacters(text))
      if (!library_.provides(cp)) out.insert(cp);
    return out;
  }

 private:
  FontLibrary library_;
};

}  // namespace

void ContentLintGlyphs::check(const std::vector<const TemplateInspection*>& templates, const ContentLintTables& tables,
                              const std::map<std::string, std::string>& bitmapFonts, std::vector<ContentLintFinding>& out) {
  // The keys are matched against the language codes of the table texts. "zh" must stay, since it
  // also serves other languages and the template texts.
  const std::map<std::string, SystemLanguage> faces{
      {"zh", SystemLanguage::ChineseSimplified}, {"ja", SystemLanguage::Japanese}, {"en", SystemLanguage::English}};
  std::map<std::string, std::unique_ptr<Face>> face;
  for (auto& [code, language] : faces) {
    face[code] = std::make_unique<Face>(language);
    // Ends the whole check, bitmap fonts included; findings already added for earlier languages
    // stay in out.
    if (!face[code]->usable()) {
      out.push_back({"(fonts)", 0, "", "no game font for " + code + " (fonts-noto-cjk); texts are not checked"});
      return;
    }
    // What is checked is the font the game ships, not whatever the machine has.
    if (!face[code]->shipped())
      out.push_back({"(fonts)", 0, "", "the shipped font for " + code + " was not made (build the game); texts are checked against " + face[code]->file()});
  }

  for (const ContentLintTables::Written& w : tables.written()) {
    auto f = face.find(w.language);
    if (f == face.end()) f = face.find("zh");  // other languages draw in the default face
    std::set<char32_t> missing = f->second->missing(w.text);
    // f->first is the face that was used, not the text's language, so a text in a fourth language
    // is reported against the zh font.
    if (!missing.empty()) out.push_back({w.resource, 0, w.where, "no glyph in the " + f->first + " font for " + describe(missing)});
  }

  std::map<std::string, std::set<int>> bitmapGlyphs;
  for (auto& [name, description] : bitmapFonts) {
    BMFont font;
    // A description that cannot be loaded or parsed leaves its font without an entry, and texts
    // set in that font are then skipped below.
    auto text = Resources::loadText(description);
    if (text && font.parse(description, *text))
      for (auto& g : font.glyphs) bitmapGlyphs[name].insert(g.id);
  }
  for (const TemplateInspection* built : templates)
    for (const FieldSource& s : built->fields) {
      if (s.component->classInfo().name != "Text" || s.field->name != "text") continue;
      Json text = s.field->write(*s.component);
      if (!text.isString() || text.asString().empty()) continue;
      // A missing or empty font field means the text is drawn in the game font.
      const FieldInfo* fontField = s.component->classInfo().field("font");
      Json fontName = fontField ? fontField->write(*s.component) : Json();
      std::set<char32_t> missing;
      std::string where = "the game font";
      if (fontName.isString() && !fontName.asString().empty()) {
        auto glyphs = bitmapGlyphs.find(fontName.asString());
        if (glyphs == bitmapGlyphs.end()) continue;  // the font link reports an unknown font
        // Bitmap glyph ids are compared directly with code points.
        for (char32_t cp : drawnCharacters(text.asString()))
          if (!glyphs->second.count(int(cp))) missing.insert(cp);
        where = "the bitmap font \"" + fontName.asString() + "\"";
      } else {
        missing = face["zh"]->missing(text.asString());
      }
      // The position is that of the text field itself, so the finding leads to the line to edit.
      if (!missing.empty()) out.push_back({s.file, s.line, "Text.text", "no glyph in " + where + " for " + describe(missing)});
    }
}

}  // namespace ed::app
