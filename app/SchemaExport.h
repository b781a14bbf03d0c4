#pragma once
// Prints a JSON Schema of every registered component's fields, for completion in templates.
namespace ed::app {

class SchemaExport {
 public:
  static int run();
};

}  // namespace ed::app
