/*
 * Adds two script commands when the program starts, through the constructor of a static object.
 * solveBlocks() asks the board for its solution and plays it as taps, stepping the world itself in
 * between. A command that fails answers false and leaves the reason in why.
 */
#include "game/puzzles/GalleryCommands.h"

#include "engine/core/ScriptCommands.h"
#include "engine/core/TapService.h"
#include "engine/core/World.h"
#include "game/puzzles/move_fk.h"

namespace {

constexpr float kFrame = 0.02f;
// 18 frames of 0.02 s make 0.36 s, so a slide has ended before the next tap.
constexpr int kFramesPerSlide = 18;  // a slide takes 0.3 s

bool openGallery(ed::World& world, const std::vector<std::string>& args, std::string& why) {
  if (!args.empty()) return why = "gallery takes no arguments", false;
  world.loadScene(GalleryCommands::kScene);
  return true;
}

bool solveBlocks(ed::World& world, const std::vector<std::string>& args, std::string& why) {
  if (args.size() != 1) return why = "solve-blocks needs the puzzle's path", false;
  ed::Node* puzzle = world.find(args[0]);
  auto* blocks = puzzle ? puzzle->getComponent<move_fk>() : nullptr;
  if (!blocks) return why = args[0] + " holds no sliding blocks", false;
  auto* taps = world.service<ed::TapService>();
  if (!taps) return why = "no input system to tap with", false;
  // The solution is computed once, before the first tap, and its numbers are the block names under
  // btnRoot.
  for (int number : blocks->list.solution()) {
    ed::Node* block = puzzle->find("btnRoot/" + std::to_string(number));
    if (!block) return why = "no block " + std::to_string(number), false;
    if (!taps->tap(*block, why)) return false;
    for (int f = 0; f < kFramesPerSlide; ++f) world.step(kFrame);
  }
  if (!blocks->list.solved()) return why = "the blocks did not reach their goal", false;
  return true;
}

struct Registration {
  Registration() {
    ed::ScriptCommands::add("gallery", openGallery);
    // OwnFrames because solveBlocks() calls world.step() itself.
    ed::ScriptCommands::add("solve-blocks", solveBlocks, ed::ScriptCommands::Timing::OwnFrames);
  }
} registration;

}  // namespace
