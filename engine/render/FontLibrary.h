#pragma once
// The game's font: Noto Sans CJK (regular and bold faces), found through fontconfig, or the font
// a setting names (a file path or a fontconfig pattern). One open face per weight, resized per
// use. Without any usable font texts draw as nothing, with one log line.
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "engine/device/SystemLanguage.h"

namespace ed {

class FontLibrary {
 public:
  static constexpr const char* kDefaultFamily = "Noto Sans CJK SC";
  // The Noto Sans CJK face whose glyph shapes suit LANGUAGE (Japanese kanji differ from
  // simplified Chinese hanzi, and so on).
  static const char* familyFor(SystemLanguage language);

  // REQUEST: "" for the default family; FAMILY: the CJK face to use then.
  explicit FontLibrary(const std::string& request = "", const std::string& family = kDefaultFamily);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  bool usable() const { return regular_ != nullptr; }
  const std::string& file() const { return file_; }
  // The face at PIXELSIZE (em height in output pixels); nullptr without a font.
  TTF_Font* font(int pixelSize, bool bold, bool italic);

 private:
  struct Found {
    std::string file;
    int index = 0;
  };
  static Found locate(const std::string& pattern, bool mustBeCjk);
  TTF_Font* open(const Found& f);

  // A font file mapped into memory: FreeType reads the big CJK collection straight from the
  // page cache instead of through thousands of small reads and seeks.
  struct Mapping {
    std::string file;
    void* data = nullptr;
    size_t size = 0;
  };
  const Mapping* map(const std::string& file);
  std::string file_;
  TTF_Font* regular_ = nullptr;
  TTF_Font* bold_ = nullptr;  // nullptr: the regular face drawn with a bold style
  std::vector<Mapping> mappings_;
  Found boldFace_;            // opened on first use: most screens have no bold text
  bool boldTried_ = false;
};

}  // namespace ed
