#pragma once
// Checks every template under the assets folder against the class registry: unknown types and
// fields, wrong value types, references that do not resolve, missing resources. Prints
// file:line findings; exit status 1 when there are any.
#include <string>

namespace ed::app {

class ContentLint {
 public:
  explicit ContentLint(std::string assetsDir) : assets_(std::move(assetsDir)) {}
  int run();

 private:
  std::string assets_;
};

}  // namespace ed::app
