#pragma once
// The pixel size a PNG or JPEG announces in its header, read without decoding it, so a huge or
// broken picture can be refused before any memory is spent on it.
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace ed {

class PictureHeader {
 public:
  static std::optional<Vec2> size(std::string_view bytes);
  static std::optional<Vec2> pngSize(std::string_view bytes);
  static std::optional<Vec2> jpegSize(std::string_view bytes);
};

}  // namespace ed
