#pragma once
// One thing the linter found: where (file and line of the template or table), which field, what.
#include <string>

namespace ed::app {

struct ContentLintFinding {
  std::string file;
  int line = 0;
  std::string field;  // "putItem_op.useItems"; empty for findings about a whole file
  std::string message;

  std::string text() const {
    return file + ":" + std::to_string(line) + ": " + (field.empty() ? "" : field + ": ") + message;
  }
};

}  // namespace ed::app
