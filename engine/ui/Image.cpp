#include "engine/ui/Image.h"

#include <atomic>

#include "engine/core/Node.h"
#include "engine/resources/PictureHeader.h"
#include "engine/resources/Resources.h"

namespace ed {

void Image::describe(ClassBuilder<Image>& c) {
  c.field("sprite", &Image::sprite).resource("picture").field("preserveAspect", &Image::preserveAspect);
}
ED_REGISTER(Image, "Graphic");

void Image::setSprite(const std::string& path) {
  sprite = path;
  bytes_.reset();
  bytesKey_.clear();
}

void Image::setPictureBytes(std::string bytes) {
  static std::atomic<unsigned> counter{0};
  bytes_ = std::make_shared<const std::string>(std::move(bytes));
  // The key never names a resource path ("#" cannot start one), so the caches never mix them up.
  bytesKey_ = "#bytes" + std::to_string(++counter);
}

std::optional<Vec2> Image::nativeSize() const {
  if (bytes_) return PictureHeader::size(*bytes_);
  if (sprite.empty()) return std::nullopt;
  return Resources::pictureSize(sprite);
}

void Image::setNativeSize() {
  if (auto size = nativeSize()) node()->rect.size = *size;
}

}  // namespace ed
