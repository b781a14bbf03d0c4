/*
 * Tests the image component and the resource before changing anything, so a failure leaves the
 * picture untouched.
 */
#include "game/puzzles/ItemPicture.h"

#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"

bool ItemPicture::show(ed::Node* image, const std::string& picture, const std::string& itemName) {
  auto* target = image ? image->getComponent<ed::Image>() : nullptr;
  if (!target || !ed::Resources::exists(picture, ed::ResourceKind::Picture)) {
    ed::Log::info("没有找到资源" + itemName);
    return false;
  }
  // The sprite goes first, because the native size is taken from it.
  target->setSprite(picture);
  target->setNativeSize();
  return true;
}
