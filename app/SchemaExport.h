#pragma once
// Prints a JSON Schema of every registered component's fields, for completion in templates.
#include "engine/core/Json.h"

namespace ed::app {

// Linked fields carry "x-link" (what they refer to, as the class registry declares it) and the
// names the shipped content offers for them: "enum" for one name, "examples" for lists.
class SchemaExport {
 public:
  static int run();
  static Json build();  // over the assets folder Resources reads
};

}  // namespace ed::app
