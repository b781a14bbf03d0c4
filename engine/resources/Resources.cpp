/*
 * Turns extensionless resource paths into files and reads texts, templates and picture sizes from
 * them. The loaders go through resolve(), which checks the path, tries the extensions of the
 * wanted kind and remembers what it found; readFile() then takes the file name it gave. Roots,
 * caches and the list of messages already logged sit in one shared state, so setRoot() has to come
 * before the first lookup. Changing either root empties the caches.
 */
#include "engine/resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <unordered_map>

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace ed {
namespace fs = std::filesystem;
namespace {

// Templates and sizes also keep failures, as a null pointer or nullopt, so a failed load is not
// tried again until the caches are cleared.
struct ResourceState {
  std::string root;
  std::string canonicalRoot;
  std::string renderedRoot;
  std::set<std::string> reported;  // each missing path is logged once
  std::unordered_map<std::string, std::shared_ptr<const Json>> templates;
  std::unordered_map<std::string, std::optional<Vec2>> sizes;
  // Where a path of a kind was found: looking again costs a file system walk each time, and the
  // game asks for the same few hundred paths whenever a view opens. What was not found is looked
  // for again (a test may write it later).
  std::unordered_map<std::string, std::string> found;
};

// Built on first use, so callers do not depend on the order in which static objects of different
// files are initialised.
ResourceState& state() {
  static ResourceState s;
  return s;
}

// The roots stay as they are: only what was read or logged is forgotten.
ED_RESET_HOOK([] {
  auto& s = state();
  s.reported.clear();
  s.templates.clear();
  s.sizes.clear();
  s.found.clear();
});

// Compares whole parts between slashes, so "a/../b" is refused while "a..b" passes. After a
// trailing slash the last part is empty, which ends the loop.
bool safeRelative(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
  if (path.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part == "..") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

void reportOnce(const std::string& message) {
  if (state().reported.insert(message).second) Log::warning(message);
}

}  // namespace

void Resources::setRoot(const std::string& assetsDir) {
  auto& s = state();
  s.root = assetsDir;
  std::error_code ec;
  s.canonicalRoot = fs::weakly_canonical(assetsDir, ec).string();
  std::error_code ec2;
  // Both sides are made canonical so that two spellings of one folder match. A failed conversion
  // gives an empty string, hence the check: two failures must not count as equal.
  bool builtFromThese = !s.canonicalRoot.empty() && fs::weakly_canonical(ED_ASSETS_DIR, ec2).string() == s.canonicalRoot;
  s.renderedRoot = builtFromThese ? ED_PICTURES_DIR : "";
  clearCache();
}

const std::string& Resources::root() { return state().root; }

void Resources::setRenderedRoot(const std::string& picturesDir) {
  state().renderedRoot = picturesDir;
  clearCache();
}

const std::string& Resources::renderedRoot() { return state().renderedRoot; }

// The order is the order of preference: resolve() takes the first file that exists, so a .png wins
// over an .svg of the same name.
const std::vector<std::string>& Resources::extensions(ResourceKind kind) {
  static const std::vector<std::string> templ{".json"}, picture{".png", ".svg"}, sound{".ogg", ".wav"},
      text{".xml", ".txt"}, any{".json", ".png", ".svg", ".ogg", ".wav", ".xml", ".txt"};
  switch (kind) {
    case ResourceKind::Template: return templ;
    case ResourceKind::Picture: return picture;
    case ResourceKind::Sound: return sound;
    case ResourceKind::Text: return text;
    case ResourceKind::Any: return any;
  }
  return any;
}

// An unknown name is not an error: it falls back to Any, which tries all the extensions.
ResourceKind Resources::kindByName(std::string_view name) {
  if (name == "picture") return ResourceKind::Picture;
  if (name == "sound") return ResourceKind::Sound;
  if (name == "template") return ResourceKind::Template;
  if (name == "text") return ResourceKind::Text;
  return ResourceKind::Any;
}

std::optional<std::string> Resources::resolve(std::string_view path, ResourceKind kind, bool quiet) {
  auto& s = state();
  if (!safeRelative(path)) {
    reportOnce("resource path refused (outside the assets): " + std::string(path));
    return std::nullopt;
  }
  // The kind is part of the key because one path may name several files: "0|game1/scene/scene1" is
  // the template, "1|game1/scene/scene1" the picture.
  std::string key = std::to_string(int(kind)) + '|' + std::string(path);
  if (auto it = s.found.find(key); it != s.found.end()) return it->second;
  for (auto& ext : extensions(kind)) {
    // The extension is appended, not replaced, so a name with a dot in it stays whole: "a.b"
    // becomes "a.b.png".
    fs::path file = fs::path(s.root) / (std::string(path) + ext);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) continue;
    // a link may not lead out of the assets folder
    std::string real = fs::canonical(file, ec).string();
    if (ec || real.compare(0, s.canonicalRoot.size(), s.canonicalRoot) != 0) {
      reportOnce("resource path refused (leads outside the assets): " + std::string(path));
      return std::nullopt;
    }
    return s.found[key] = file.string();
  }
  if (!quiet) reportOnce("resource not found: " + std::string(path));
  return std::nullopt;
}

std::optional<std::string> Resources::readFile(const std::string& file, size_t maxBytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::error_code ec;
  auto size = fs::file_size(file, ec);
  // The size is checked before the buffer is allocated, so an oversized file costs no memory.
  if (ec || size > maxBytes) {
    Log::error("file too large to read: " + file);
    return std::nullopt;
  }
  std::string data(size, '\0');
  in.read(data.data(), std::streamsize(size));
  return data;
}

std::optional<std::string> Resources::loadText(std::string_view path) {
  auto file = resolve(path, ResourceKind::Text);
  if (!file) return std::nullopt;
  return readFile(*file);
}

// Callers share ownership of the document, so one they still hold outlives clearCache().
std::shared_ptr<const Json> Resources::loadTemplate(std::string_view path) {
  auto& s = state();
  std::string key(path);
  if (auto it = s.templates.find(key); it != s.templates.end()) return it->second;
  std::shared_ptr<const Json> result;
  if (auto file = resolve(path, ResourceKind::Template)) {
    if (auto text = readFile(*file)) {
      std::string error;
      Json doc = Json::parse(*text, &error);
      if (error.empty()) result = std::make_shared<Json>(std::move(doc));
      else Log::error(*file + ":" + error.substr(5));  // "line N: why" → "file:N: why"
    }
  }
  // A null result is stored too: a malformed file is parsed and logged once, not at each request.
  s.templates[key] = result;
  return result;
}

namespace {

// The width starts at byte 16, after the 8-byte signature and the first chunk's 4-byte length and
// 4-byte type; the height ends at byte 23, hence the minimum of 24.
std::optional<Vec2> pngSize(const std::string& data) {
  if (data.size() < 24 || data.compare(1, 3, "PNG") != 0) return std::nullopt;
  auto be32 = [&](size_t at) {
    return (uint32_t(uint8_t(data[at])) << 24) | (uint32_t(uint8_t(data[at + 1])) << 16) |
           (uint32_t(uint8_t(data[at + 2])) << 8) | uint32_t(uint8_t(data[at + 3]));
  };
  return Vec2{float(be32(16)), float(be32(20))};
}

// Looks only inside the opening svg tag. The space before the name keeps "width" from matching in
// "stroke-width", and atof stops at a unit, so "120px" gives 120.
std::optional<float> svgAttribute(const std::string& data, const char* name) {
  size_t svg = data.find("<svg");
  if (svg == std::string::npos) return std::nullopt;
  size_t end = data.find('>', svg);
  std::string head = data.substr(svg, end == std::string::npos ? std::string::npos : end - svg);
  std::string key = std::string(" ") + name + "=\"";
  size_t at = head.find(key);
  if (at == std::string::npos) return std::nullopt;
  return float(std::atof(head.c_str() + at + key.size()));
}

}  // namespace

std::optional<Vec2> Resources::pictureSize(std::string_view path) {
  auto& s = state();
  std::string key(path);
  if (auto it = s.sizes.find(key); it != s.sizes.end()) return it->second;
  std::optional<Vec2> size;
  if (auto file = resolve(path, ResourceKind::Picture)) {
    if (auto data = readFile(*file)) {
      if (file->ends_with(".png")) {
        size = pngSize(*data);
      } else {
        auto w = svgAttribute(*data, "width"), h = svgAttribute(*data, "height");
        if (w && h) size = Vec2{*w, *h};
      }
      if (!size) Log::warning("picture has no readable size: " + *file);
    }
  }
  s.sizes[key] = size;
  return size;
}

std::optional<std::string> Resources::pictureFile(std::string_view path, int scale) {
  auto source = resolve(path, ResourceKind::Picture);
  if (!source || !source->ends_with(".svg")) return source;
  auto& s = state();
  std::string name(path);
  fs::path rendered = fs::path(s.renderedRoot) / (name + (scale >= 2 ? "@2x.png" : ".png"));
  std::error_code ec;
  // A build that ships the pictures at their own size only (the browser's) draws those scaled.
  if (scale >= 2 && !s.renderedRoot.empty() && !fs::is_regular_file(rendered, ec))
    rendered = fs::path(s.renderedRoot) / (name + ".png");
  // The empty root is tested by itself because joining to it would give a path relative to the
  // working directory.
  if (s.renderedRoot.empty() || !fs::is_regular_file(rendered, ec)) {
    reportOnce("picture was not rendered from its SVG (build the game to render it): " + name);
    return std::nullopt;
  }
  // An outdated rendering only logs a warning and is still used.
  if (fs::last_write_time(rendered, ec) < fs::last_write_time(*source, ec))
    reportOnce("picture is older than its SVG (build the game to render it again): " + name);
  return rendered.string();
}

// Forgetting the reported messages as well means a path still missing is logged once more.
void Resources::clearCache() {
  auto& s = state();
  s.templates.clear();
  s.sizes.clear();
  s.reported.clear();
  s.found.clear();
}

}  // namespace ed
