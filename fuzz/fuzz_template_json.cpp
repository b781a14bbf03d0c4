// Feeds arbitrary bytes to the template JSON reader and, when it parses, to the template builder.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/TemplateLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (ed::Log::setStderrEnabled(false), true);
  (void)quiet;
  std::string error;
  ed::Json doc = ed::Json::parse(std::string_view(reinterpret_cast<const char*>(data), size), &error);
  if (!error.empty()) return 0;
  ed::World world{ed::WorldOptions{}};
  if (ed::Node* n = ed::TemplateLoader::instantiate(doc, "fuzz", nullptr)) world.destroyImmediate(n);
  return 0;
}
