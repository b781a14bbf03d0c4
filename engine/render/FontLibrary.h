#pragma once
// The game's font: Noto Sans CJK (regular and bold faces), found through fontconfig, or the font
// a setting names (a file path or a fontconfig pattern). One open face per weight, resized per
// use. Without any usable font texts draw as nothing, with one log line.
#include <SDL_ttf.h>

#include <string>

namespace ed {

class FontLibrary {
 public:
  static constexpr const char* kDefaultFamily = "Noto Sans CJK SC";

  // REQUEST: "" for the default family.
  explicit FontLibrary(const std::string& request = "");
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

  std::string file_;
  TTF_Font* regular_ = nullptr;
  TTF_Font* bold_ = nullptr;  // nullptr: the regular face drawn with a bold style
};

}  // namespace ed
