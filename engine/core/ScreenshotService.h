#pragma once
// Writes the current frame as a PNG; installed on the world by the platform that draws.
#include <string>

namespace ed {

class ScreenshotService {
 public:
  virtual ~ScreenshotService() = default;
  virtual bool screenshot(const std::string& pngFile) = 0;
};

}  // namespace ed
