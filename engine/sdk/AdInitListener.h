#pragma once
// What the ad-mediation SDK reports about its own start-up. Called on the SDK's thread.
#include <string>

namespace ed::sdk {

class AdInitListener {
 public:
  virtual ~AdInitListener() = default;
  virtual void initSuccess() = 0;
  virtual void initFail(const std::string& message) = 0;
};

}  // namespace ed::sdk
