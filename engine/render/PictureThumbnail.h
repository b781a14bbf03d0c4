#pragma once
// A small copy of a downloaded picture, for lists that show many of them (the more-games strip):
// the picture is decoded once, scaled down to fit a box and kept as a compact JPEG, so the
// download itself (up to megabytes) need not be kept. Pictures whose header announces more
// pixels than the game ever decodes are refused before decoding.
#include <optional>
#include <string>
#include <string_view>

namespace ed {

class PictureThumbnail {
 public:
  // The picture BYTES (PNG or JPEG) scaled to fit MAXWIDTH × MAXHEIGHT (never enlarged), as JPEG
  // bytes; nothing when the bytes are not a picture the game can decode.
  static std::optional<std::string> make(std::string_view bytes, int maxWidth, int maxHeight);
};

}  // namespace ed
