#pragma once
// The chime a puzzle plays the moment it is solved, before its completion recipe runs, so the
// player hears that the answer was right even when nothing opens in view.
class SolvedChime {
 public:
  static inline const char* const kSound = "music/solved";
  static void play();
};
