#include "app/ContentLint.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/TemplateLoader.h"

namespace ed::app {
namespace fs = std::filesystem;

int ContentLint::run() {
  // Settings records and remote sample documents are JSON too, but not templates.
  static const std::vector<std::string> kNotTemplates{"settings/", "remote-samples/"};
  std::vector<std::string> paths;
  std::error_code ec;
  for (auto& entry : fs::recursive_directory_iterator(assets_, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::string rel = fs::relative(entry.path(), assets_).string();
    bool skip = std::any_of(kNotTemplates.begin(), kNotTemplates.end(), [&](auto& p) { return rel.rfind(p, 0) == 0; });
    if (!skip) paths.push_back(rel.substr(0, rel.size() - 5));
  }
  std::sort(paths.begin(), paths.end());
  Log::setStderrEnabled(false);
  World world(WorldOptions{"", assets_, 1, {}});
  int findings = 0;
  for (auto& p : paths)
    for (auto& problem : TemplateLoader::check(p)) {
      std::printf("%s\n", problem.text().c_str());
      ++findings;
    }
  std::printf("lint: %zu templates, %d findings\n", paths.size(), findings);
  return findings ? 1 : 0;
}

}  // namespace ed::app
