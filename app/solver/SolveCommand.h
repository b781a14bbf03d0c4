#pragma once
// `eightdoors solve LEVEL|--all [--max-states N] [--max-seconds S] [--out DIR]`: proves levels
// on the real game and writes, per level, the shortest way through as a script and the puzzle
// dependency chart (DOT, and SVG when Graphviz's dot is at hand). Returns 0 when every level
// passed, 1 when one failed, 3 when none failed but a bound left one inconclusive.
#include <string>
#include <vector>

namespace ed::app {

class SolveCommand {
 public:
  static int run(const std::vector<std::string>& args, const std::string& assetsDir);
};

}  // namespace ed::app
