#pragma once
// A service whose start-up work runs once the container has built every eager service.

namespace ed::di {

class Initializable {
 public:
  virtual ~Initializable() = default;
  virtual void Initialize() = 0;
};

}  // namespace ed::di
