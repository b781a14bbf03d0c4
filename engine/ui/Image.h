#pragma once
// A picture stretched over its node's rect, by resource path ("game1/room1": PNG or SVG), or from
// downloaded bytes. Without a picture ("") it draws the plain colour rect, so a sprite-less
// Image works as a tinted panel or an invisible tap area (alpha 0). A missing, broken or
// oversized picture is logged once and draws nothing; the Image still catches taps.
//
// Template: { "type": "Image", "sprite": "item/key1", "color": [1, 1, 1, 0.7],
//             "raycastTarget": false, "preserveAspect": false }
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Graphic.h"

namespace ed {

class Image : public Graphic {
  ED_COMPONENT(Image)
 public:
  std::string sprite;           // resource path of the picture, "" for none
  bool preserveAspect = false;  // fit the picture inside the rect instead of stretching it

  void setSprite(const std::string& path);
  // A picture received over the network (PNG or JPEG bytes); replaces the sprite until the
  // next setSprite. Undecodable bytes draw as the plain colour rect, with a log line.
  void setPictureBytes(std::string bytes);
  bool hasPictureBytes() const { return bytes_ != nullptr; }
  const std::shared_ptr<const std::string>& pictureBytes() const { return bytes_; }
  // Identifies the current picture for the renderer's cache: the sprite path or a bytes key.
  const std::string& pictureKey() const { return bytes_ ? bytesKey_ : sprite; }

  // The picture's own size in reference pixels, when there is a readable one.
  std::optional<Vec2> nativeSize() const;
  // Sizes the node to the picture's own size (nothing without a picture).
  void setNativeSize();

  static void describe(ClassBuilder<Image>& c);

 private:
  std::shared_ptr<const std::string> bytes_;
  std::string bytesKey_;
};

}  // namespace ed
