#pragma once
// Which levels can be played yet. The levels are written one by one, so a build may ship doors
// that lead nowhere; a level counts as there once the template of its first view ships
// ("game" + level + "/scene/scene1"). Nothing may enter a level that is not there (the level
// select hides its door, the game manager never starts it nor keeps it as the current level),
// and no hint page is sold without its picture.
#include <string>

class LevelContent {
 public:
  static bool hasContent(int level);
  // LEVEL itself when it can be played, else the nearest level below it that can (1 at least).
  static int playableAtOrBelow(int level);
  // The picture "help/" + set + "/" + page ships.
  static bool hasHintPage(int set, int page);

  static std::string firstView(int level);
};
