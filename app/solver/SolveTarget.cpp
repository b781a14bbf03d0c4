/*
 * Converts solver targets to text and back and finds those on disk; the name of each listed target
 * parses back to the same target.
 */
#include "app/solver/SolveTarget.h"

#include <filesystem>
#include <regex>

namespace ed::app {

std::string SolveTarget::name() const {
  std::string n = "level" + std::to_string(level);
  if (stage > 0) n += "-stage" + std::to_string(stage);
  return n;
}

std::optional<SolveTarget> SolveTarget::parse(const std::string& text) {
  // At most two digits and no leading zero, so stoi cannot overflow and level 0 is refused.
  static const std::regex form(R"((?:level)?([1-9][0-9]?)(?:(?:\.|-stage)([1-9]))?)");
  std::smatch m;
  if (!std::regex_match(text, m, form)) return std::nullopt;
  SolveTarget t;
  t.level = std::stoi(m[1]);
  if (m[2].matched) {
    t.stage = std::stoi(m[2]);
    // "1.3" passes; "1.4" and "2.1" do not.
    if (t.level != 1 || t.stage > kLevel1Stages) return std::nullopt;
  } else if (t.level == 1) {
    // A bare "1" means stage 1 alone, not all three.
    t.stage = 1;
  }
  return t;
}

std::vector<SolveTarget> SolveTarget::shipped(const std::string& assetsDir) {
  std::vector<SolveTarget> out;
  for (int level = 1; level <= 99; ++level) {
    auto first = std::filesystem::path(assetsDir) / ("game" + std::to_string(level)) / "scene" / "scene1.json";
    // A gap in the numbering does not end the search.
    if (!std::filesystem::exists(first)) continue;
    if (level == 1)
      for (int stage = 1; stage <= kLevel1Stages; ++stage) out.push_back({1, stage});
    else
      out.push_back({level, 0});
  }
  return out;
}

}  // namespace ed::app
