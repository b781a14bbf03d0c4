#pragma once
// `eightdoors lint [PATH…]`: checks every template under the assets folder (or the named ones)
// against the class registry — unknown types and fields, wrong value types, references that do
// not resolve, missing resources — and resolves every link the registry declares: panels,
// handlers, flags, items, node paths, hotspots, text ids, fonts. A full run also checks the
// resources the code names and the hint pages of every shipped level. Prints file:line findings
// with the field's name; exit status 1 when there are any.
#include <string>
#include <vector>

#include "app/ContentLintFinding.h"

namespace ed::app {

class ContentLint {
 public:
  explicit ContentLint(std::string assetsDir, std::vector<std::string> paths = {})
      : assets_(std::move(assetsDir)), requested_(std::move(paths)) {}
  int run();
  // The findings without printing them (tests).
  std::vector<ContentLintFinding> findings();

 private:
  std::vector<std::string> templatePaths() const;
  std::string asTemplatePath(const std::string& given) const;

  std::string assets_;
  std::vector<std::string> requested_;
  size_t checked_ = 0;
};

}  // namespace ed::app
