#pragma once
// Where the SDK draws the parts of a native advert, in screen pixels (y down from the top).
#include <string>

namespace ed::sdk {

struct AdNativeLayout {
  struct Element {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int textSize = 17;
    std::string background = "#ffffff";
    std::string textColor = "#000000";
  };
  Element container;
  Element appIcon;
  Element mainImage;
  Element title;
  Element description;
  Element callToAction;
  Element adLogo;
};

}  // namespace ed::sdk
