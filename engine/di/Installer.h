#pragma once
// Declares a group of bindings; the container runs each installer once before it starts.

namespace ed::di {

class Container;

class Installer {
 public:
  virtual ~Installer() = default;
  virtual void InstallBindings(Container& container) = 0;
};

}  // namespace ed::di
