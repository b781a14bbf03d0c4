#pragma once
// Resources by extensionless path under the assets folder: "game1/scene/scene1" finds the
// template (.json), a picture (.png/.svg), a sound (.ogg/.wav) or a text asset (.xml/.txt).
// A missing resource answers empty and logs once; it never throws into game code. Nothing outside
// the assets folder is reachable: "..", absolute paths and links that lead out are refused.
// Pictures authored as SVG are drawn from the PNGs the build rendered from them, which live in a
// folder of their own with the same paths (name.png at the SVG's size, name@2x.png at twice it).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace ed {

enum class ResourceKind { Template, Picture, Sound, Text, Any };

class Resources {
 public:
  // Also points the rendered pictures at the build's folder when ASSETSDIR is the assets folder
  // this program was built from, and at nothing otherwise.
  static void setRoot(const std::string& assetsDir);
  static const std::string& root();
  static void setRenderedRoot(const std::string& picturesDir);
  static const std::string& renderedRoot();

  static const std::vector<std::string>& extensions(ResourceKind kind);
  static ResourceKind kindByName(std::string_view name);  // "picture", "sound", "template", "text"

  // The file behind PATH, or nothing (logged once unless QUIET).
  static std::optional<std::string> resolve(std::string_view path, ResourceKind kind, bool quiet = false);
  static bool exists(std::string_view path, ResourceKind kind) { return resolve(path, kind, true).has_value(); }

  static std::optional<std::string> loadText(std::string_view path);
  // Parsed once and cached; a malformed file logs its line and answers nullptr.
  static std::shared_ptr<const Json> loadTemplate(std::string_view path);
  // Native size of a picture, read from the PNG header or the SVG's width/height.
  static std::optional<Vec2> pictureSize(std::string_view path);
  // The PNG file to draw picture PATH from at SCALE (1 or 2): a painted PNG in the assets (one
  // scale only), or the rendering of its SVG. Nothing, logged once, when the SVG was not rendered.
  static std::optional<std::string> pictureFile(std::string_view path, int scale);

  static std::optional<std::string> readFile(const std::string& file, size_t maxBytes = 64u << 20);
  static void clearCache();
};

}  // namespace ed
