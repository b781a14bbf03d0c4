#pragma once
// The game's font: Noto Sans CJK (regular and bold faces) as the game ships it, cut down to the
// characters of its texts, found by resource path ("fonts/NotoSansCJKsc-Regular.otf" in the
// assets, else in the folder the build made it in). The full Noto Sans CJK, through fontconfig,
// draws what the shipped font lacks (what a player types, a text from the network) and stands
// in when the shipped font is not there. A setting may name another font (a resource path, a
// file or a fontconfig pattern). One open face per weight, resized per use. Without any usable
// font texts draw as nothing, with one log line.
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/SystemLanguage.h"

// SDL_ttf's face, named here without its header: only render's own sources open and draw it.
typedef struct _TTF_Font TTF_Font;

namespace ed {

class FontLibrary {
 public:
  static constexpr const char* kDefaultFamily = "Noto Sans CJK SC";
  // The Noto Sans CJK face whose glyph shapes suit LANGUAGE (Japanese kanji differ from
  // simplified Chinese hanzi, and so on).
  static const char* familyFor(SystemLanguage language);
  // The resource path of FAMILY's shipped file at WEIGHT ("Regular" or "Bold"):
  // "Noto Sans CJK SC" → "fonts/NotoSansCJKsc-Regular.otf".
  static std::string shippedPath(const std::string& family, const std::string& weight);

  // REQUEST: "" for the game's font; FAMILY: the CJK face to use then. A family the game does
  // not ship draws with the default family's shipped file.
  explicit FontLibrary(const std::string& request = "", const std::string& family = kDefaultFamily);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  bool usable() const { return main_.regular != nullptr; }
  const std::string& file() const { return main_.regularFile.file; }
  // Drawing with the font the game ships (not a stand-in or a font a setting names).
  bool shipped() const { return shipped_; }
  // Whether UTF8 has a character the shipped font lacks and the full font has: such a text is
  // drawn with the full font (said once in the log).
  bool needsFullFont(std::string_view utf8);
  // The face at PIXELSIZE (em height in output pixels), of the full font when FULL and it was
  // found; nullptr without a font.
  TTF_Font* font(int pixelSize, bool bold, bool italic, bool full = false);
  // Whether the game's own face (not the full font) has a glyph for CODEPOINT; false without a font.
  bool provides(char32_t codepoint);

 private:
  struct Found {
    std::string file;
    int index = 0;
  };
  // A regular face and its bold one, opened on first use: most screens have no bold text.
  struct Faces {
    Found regularFile, boldFile;
    TTF_Font* regular = nullptr;
    TTF_Font* bold = nullptr;  // nullptr: the regular face drawn with a bold style
    bool boldTried = false;
  };
  static Found locate(const std::string& pattern, bool mustBeCjk);
  static Found shippedFile(const std::string& resourcePath);
  void openFull();
  TTF_Font* open(const Found& f);
  TTF_Font* sized(Faces& faces, int pixelSize, bool bold, bool italic);
  void close(Faces& faces);

  // A font file mapped into memory: FreeType reads the big CJK collection straight from the
  // page cache instead of through thousands of small reads and seeks.
  struct Mapping {
    std::string file;
    void* data = nullptr;
    size_t size = 0;
  };
  const Mapping* map(const std::string& file);
  std::string family_;
  Faces main_;
  Faces full_;
  bool shipped_ = false;
  bool fullTried_ = false;
  bool missingLogged_ = false;
  std::vector<Mapping> mappings_;
};

}  // namespace ed
