#include "engine/render/FontLibrary.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "engine/log/Log.h"

namespace ed {
namespace {

bool ttfReady() {
  static bool ready = TTF_WasInit() || TTF_Init() == 0;
  return ready;
}

}  // namespace

FontLibrary::Found FontLibrary::locate(const std::string& pattern, bool mustBeCjk) {
  Found found;
  // fontconfig keeps its configuration for the whole process; hand it back at exit.
  static const bool ready = FcInit() && std::atexit(FcFini) == 0;
  if (!ready) return found;
  FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
  if (!p) return found;
  FcConfigSubstitute(nullptr, p, FcMatchPattern);
  FcDefaultSubstitute(p);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, p, &result);
  FcPatternDestroy(p);
  if (!match) return found;
  FcChar8* file = nullptr;
  FcChar8* family = nullptr;
  int index = 0;
  FcPatternGetString(match, FC_FAMILY, 0, &family);
  FcPatternGetInteger(match, FC_INDEX, 0, &index);
  // fontconfig always answers something; a substitute without CJK glyphs is no answer for us.
  bool familyOk = !mustBeCjk || (family && std::string(reinterpret_cast<char*>(family)).find("CJK") != std::string::npos);
  if (familyOk && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
    found.file = reinterpret_cast<char*>(file);
    found.index = index;
  }
  FcPatternDestroy(match);
  return found;
}

const char* FontLibrary::familyFor(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Japanese: return "Noto Sans CJK JP";
    case SystemLanguage::Korean: return "Noto Sans CJK KR";
    case SystemLanguage::ChineseTraditional: return "Noto Sans CJK TC";
    default: return kDefaultFamily;
  }
}

FontLibrary::FontLibrary(const std::string& request, const std::string& family) {
  if (!ttfReady()) {
    Log::error(std::string("fonts: SDL_ttf does not start: ") + TTF_GetError());
    return;
  }
  Found regular, bold;
  bool namesFile = request.find('/') != std::string::npos;
  bool fileMissing = namesFile && !std::filesystem::is_regular_file(request);
  if (fileMissing) Log::error("fonts: the font file " + request + " does not exist, using " + family);
  if (namesFile && !fileMissing) {
    regular = {request, 0};
  } else if (!request.empty() && !namesFile) {
    regular = locate(request, false);
    bold = locate(request + ":weight=bold", false);
  } else {
    regular = locate(family + ":weight=regular", true);
    bold = locate(family + ":weight=bold", true);
  }
  regular_ = regular.file.empty() ? nullptr : open(regular);
  if (!regular_) {
    Log::error("fonts: no usable font for \"" + (request.empty() ? family : request) +
               "\" (install fonts-noto-cjk); texts are not drawn");
    return;
  }
  file_ = regular.file;
  if (!bold.file.empty() && bold.file != regular.file) boldFace_ = bold;
}

FontLibrary::~FontLibrary() {
  if (bold_) TTF_CloseFont(bold_);
  if (regular_) TTF_CloseFont(regular_);
  for (Mapping& m : mappings_) munmap(m.data, m.size);
}

const FontLibrary::Mapping* FontLibrary::map(const std::string& file) {
  for (const Mapping& m : mappings_)
    if (m.file == file) return &m;
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  void* data = fstat(fd, &st) == 0 && st.st_size > 0 ? mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0) : MAP_FAILED;
  ::close(fd);
  if (data == MAP_FAILED) return nullptr;
  mappings_.push_back({file, data, size_t(st.st_size)});
  return &mappings_.back();
}

TTF_Font* FontLibrary::open(const Found& f) {
  TTF_Font* font = nullptr;
  if (const Mapping* m = map(f.file); m && m->size <= size_t(INT32_MAX))
    font = TTF_OpenFontIndexRW(SDL_RWFromConstMem(m->data, int(m->size)), 1, 24, f.index);
  else
    font = TTF_OpenFontIndex(f.file.c_str(), 24, f.index);
  if (!font) Log::error("fonts: cannot open " + f.file + ": " + TTF_GetError());
  return font;
}

TTF_Font* FontLibrary::font(int pixelSize, bool bold, bool italic) {
  if (bold && !boldTried_) {
    boldTried_ = true;
    if (!boldFace_.file.empty()) bold_ = open(boldFace_);
  }
  TTF_Font* face = bold && bold_ ? bold_ : regular_;
  if (!face) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 1000);
  TTF_SetFontSize(face, pixelSize);
  int style = (italic ? TTF_STYLE_ITALIC : 0) | (bold && !bold_ ? TTF_STYLE_BOLD : 0);
  if (TTF_GetFontStyle(face) != style) TTF_SetFontStyle(face, style);
  return face;
}

}  // namespace ed
