/*
 * Finds, opens and sizes the fonts that texts are drawn with. The constructor settles on a main
 * face from a requested file or pattern, or else from the shipped fonts, with fontconfig as the
 * last resort. When a shipped face lacks a character, needsFullFont opens the full family beside
 * it, and font can then hand that one out. Font files are mapped into memory and shared between
 * faces, so the mappings must outlive the open fonts. Each face is a single TTF_Font that is
 * resized for every request.
 */
#include "engine/render/FontLibrary.h"

#include <fcntl.h>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Utf8.h"

namespace ed {
namespace {

namespace fs = std::filesystem;

// The outcome is kept for the whole process, so a failed start is not tried again.
bool ttfReady() {
  static bool ready = TTF_WasInit() || TTF_Init() == 0;
  return ready;
}

}  // namespace

#ifdef __EMSCRIPTEN__
// A page has no fontconfig: only the fonts it carries draw there.
FontLibrary::Found FontLibrary::locate(const std::string&, bool) { return {}; }
#else
FontLibrary::Found FontLibrary::locate(const std::string& pattern, bool mustBeCjk) {
  Found found;
  // fontconfig keeps its configuration for the whole process; hand it back at exit.
  static const bool ready = FcInit() && std::atexit(FcFini) == 0;
  if (!ready) return found;
  FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
  if (!p) return found;
  // Both substitutions have to run before FcFontMatch, which expects a pattern with the
  // configuration's rules and the defaults filled in.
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
    // The strings belong to the match, so they are copied before it is destroyed below.
    found.file = reinterpret_cast<char*>(file);
    found.index = index;
  }
  FcPatternDestroy(match);
  return found;
}

#endif

const char* FontLibrary::familyFor(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Japanese: return "Noto Sans CJK JP";
    case SystemLanguage::Korean: return "Noto Sans CJK KR";
    case SystemLanguage::ChineseTraditional: return "Noto Sans CJK TC";
    default: return kDefaultFamily;
  }
}

// Takes the last word of the family in lower case: "Noto Sans CJK JP" with "Regular" gives
// fonts/NotoSansCJKjp-Regular.otf. A family without a space is used whole, since npos + 1 wraps to
// 0.
std::string FontLibrary::shippedPath(const std::string& family, const std::string& weight) {
  std::string face = family.substr(family.rfind(' ') + 1);
  std::transform(face.begin(), face.end(), face.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return "fonts/NotoSansCJK" + face + "-" + weight + ".otf";
}

FontLibrary::Found FontLibrary::shippedFile(const std::string& resourcePath) {
  // A packed game carries its fonts in its assets; a game run from its build finds the ones the
  // build made.
  std::vector<fs::path> candidates;
  if (!Resources::root().empty()) candidates.push_back(fs::path(Resources::root()) / resourcePath);
  constexpr std::string_view kFolder = "fonts/";
  if (resourcePath.starts_with(kFolder)) candidates.push_back(fs::path(ED_FONTS_DIR) / resourcePath.substr(kFolder.size()));
  std::error_code ec;
  for (const fs::path& file : candidates)
    if (fs::is_regular_file(file, ec)) return {file.string(), 0};
  return {};
}

// A request is tried as a resource first; failing that, a slash marks it as a file path and
// anything else is a fontconfig pattern. An empty request, or a path that does not exist, leads to
// the shipped faces, first of the family and then of the default one.
FontLibrary::FontLibrary(const std::string& request, const std::string& family) : family_(family) {
  if (!ttfReady()) {
    Log::error(std::string("fonts: SDL_ttf does not start: ") + TTF_GetError());
    return;
  }
  Found resource = request.empty() ? Found{} : shippedFile(request);
  bool namesFile = request.find('/') != std::string::npos;
  bool fileMissing = namesFile && resource.file.empty() && !fs::is_regular_file(request);
  if (fileMissing) Log::error("fonts: the font file " + request + " does not exist, using " + family);
  if (!resource.file.empty()) {
    main_.regularFile = resource;
  } else if (namesFile && !fileMissing) {
    main_.regularFile = {request, 0};
  } else if (!request.empty() && !namesFile) {
    main_.regularFile = locate(request, false);
    main_.boldFile = locate(request + ":weight=bold", false);
  } else {
    for (const std::string& face : {family, std::string(kDefaultFamily)}) {
      main_.regularFile = shippedFile(shippedPath(face, "Regular"));
      main_.boldFile = shippedFile(shippedPath(face, "Bold"));
      shipped_ = !main_.regularFile.file.empty();
      if (shipped_) break;
    }
    if (!shipped_) {
      Log::warning("fonts: the shipped font " + shippedPath(family, "Regular") + " is not there (the build makes it); using the full " + family);
      main_.regularFile = locate(family + ":weight=regular", true);
      main_.boldFile = locate(family + ":weight=bold", true);
    }
  }
  // Only the regular face is opened now; the bold one waits for the first bold text.
  main_.regular = main_.regularFile.file.empty() ? nullptr : open(main_.regularFile);
  if (!main_.regular) {
    Log::error("fonts: no usable font for \"" + (request.empty() ? family : request) +
               "\" (install fonts-noto-cjk); texts are not drawn");
    // Keeps needsFullFont from querying a main face that is null.
    shipped_ = false;
  }
}

// True as soon as one character is absent from the shipped face but present in the full one. A
// character that neither has does not end the search, and control characters below 0x20 are
// ignored. The warning appears once, for the first missing character.
bool FontLibrary::needsFullFont(std::string_view utf8) {
  if (!shipped_) return false;
  for (size_t at = 0; at < utf8.size();) {
    char32_t cp = Utf8::next(utf8, at);
    if (cp < 0x20 || TTF_GlyphIsProvided32(main_.regular, cp)) continue;
    openFull();
    bool drawable = full_.regular && TTF_GlyphIsProvided32(full_.regular, cp);
    if (!missingLogged_) {
      missingLogged_ = true;
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", unsigned(cp));
      Log::warning(std::string("fonts: ") + code + " is not in the shipped font; " +
                   (drawable ? "texts with characters it lacks are drawn with " + full_.regularFile.file
                             : std::string("no font here has it")));
    }
    if (drawable) return true;
  }
  return false;
}

void FontLibrary::openFull() {
  if (fullTried_) return;
  // Set before the lookup, so a failure is not repeated for every missing character.
  fullTried_ = true;
  full_.regularFile = locate(family_ + ":weight=regular", true);
  full_.boldFile = locate(family_ + ":weight=bold", true);
  if (!full_.regularFile.file.empty()) full_.regular = open(full_.regularFile);
}

FontLibrary::~FontLibrary() {
  // Fonts go before the mappings, because an open font still reads its glyphs from the mapped
  // memory.
  close(main_);
  close(full_);
  for (Mapping& m : mappings_) munmap(m.data, m.size);
}

void FontLibrary::close(Faces& faces) {
  if (faces.bold) TTF_CloseFont(faces.bold);
  if (faces.regular) TTF_CloseFont(faces.regular);
}

// A file already mapped is reused, so regular and bold faces in one collection share its memory
// and differ only by index. Returns null if the file cannot be opened or mapped, or is empty.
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
  // SDL_RWFromConstMem takes an int size, so larger files, like those that could not be mapped,
  // are opened by path. The 1 lets SDL_ttf close the stream with the font; the memory stays ours.
  // Size 24 is only a start, as sized sets the real one.
  if (const Mapping* m = map(f.file); m && m->size <= size_t(INT32_MAX))
    font = TTF_OpenFontIndexRW(SDL_RWFromConstMem(m->data, int(m->size)), 1, 24, f.index);
  else
    font = TTF_OpenFontIndex(f.file.c_str(), 24, f.index);
  if (!font) Log::error("fonts: cannot open " + f.file + ": " + TTF_GetError());
  return font;
}

// The full face exists only after needsFullFont has opened it; until then the main one answers
// even when full is asked for. The returned font is shared, so a later call may change its size
// and style.
TTF_Font* FontLibrary::font(int pixelSize, bool bold, bool italic, bool full) {
  return sized(full && full_.regular ? full_ : main_, pixelSize, bold, italic);
}

TTF_Font* FontLibrary::sized(Faces& faces, int pixelSize, bool bold, bool italic) {
  if (bold && !faces.boldTried) {
    faces.boldTried = true;
    // The bold lookup can answer with the very face used for regular; opening it again would give
    // no bolder text, so SDL_ttf's synthetic bold is used instead.
    bool ownFace = !faces.boldFile.file.empty() &&
                   (faces.boldFile.file != faces.regularFile.file || faces.boldFile.index != faces.regularFile.index);
    if (ownFace) faces.bold = open(faces.boldFile);
  }
  TTF_Font* face = bold && faces.bold ? faces.bold : faces.regular;
  if (!face) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 1000);
  TTF_SetFontSize(face, pixelSize);
  int style = (italic ? TTF_STYLE_ITALIC : 0) | (bold && !faces.bold ? TTF_STYLE_BOLD : 0);
  // The style stays on the face between calls, so upright text after italic has to reset it.
  if (TTF_GetFontStyle(face) != style) TTF_SetFontStyle(face, style);
  return face;
}

// Asks the main face only, even when the full font is open.
bool FontLibrary::provides(char32_t codepoint) { return main_.regular && TTF_GlyphIsProvided32(main_.regular, codepoint); }

}  // namespace ed
