#pragma once
// One thing the level solver proves: a level, or one stage of level 1 (the saved "Level1Step"
// selects which of its three stages the level's rooms show).
#include <optional>
#include <string>
#include <vector>

namespace ed::app {

struct SolveTarget {
  static constexpr int kLevel1Stages = 3;

  int level = 1;
  int stage = 0;  // 1 … 3 in level 1, 0 elsewhere

  // "level2", "level1-stage3": also the name of its ctest and of its output files.
  std::string name() const;
  // "2", "level2", "1.3", "level1-stage3"; nothing for anything else.
  static std::optional<SolveTarget> parse(const std::string& text);
  // Every level whose first room ships ("game" + N + "/scene/scene1"), level 1 as its stages.
  static std::vector<SolveTarget> shipped(const std::string& assetsDir);
};

}  // namespace ed::app
