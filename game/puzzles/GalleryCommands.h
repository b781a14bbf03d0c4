#pragma once
// Script commands for playing the puzzles headless the way a player would, through taps:
//   gallery            open the puzzle gallery scene
//   solve-blocks PATH  tap the sliding blocks at PATH into their goal, the fewest slides, waiting
//                      for each slide (the shuffle is new every run, so no script can spell it out)
class GalleryCommands {
 public:
  static constexpr const char* kScene = "puzzleGallery";
};
