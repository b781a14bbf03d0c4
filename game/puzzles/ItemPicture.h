#pragma once
// Puts a picture on a viewer's "image" at the picture's own size; a picture that is not there
// logs "没有找到资源" with the item's name and leaves the image as it was.
#include <string>

namespace ed {
class Node;
}

class ItemPicture {
 public:
  static bool show(ed::Node* image, const std::string& picture, const std::string& itemName);
};
