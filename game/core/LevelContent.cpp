/*
 * Answers from the shipped resources alone, by building a resource name and asking whether it
 * exists; no list of levels is kept.
 */
#include "game/core/LevelContent.h"

#include "engine/resources/Resources.h"

std::string LevelContent::firstView(int level) { return "game" + std::to_string(level) + "/scene/scene1"; }

bool LevelContent::hasContent(int level) { return ed::Resources::exists(firstView(level), ed::ResourceKind::Template); }

int LevelContent::playableAtOrBelow(int level) {
  // Stops before level 1, which is returned unchecked, so 0 or a negative level gives 1.
  for (int l = level; l > 1; --l)
    if (hasContent(l)) return l;
  return 1;
}

bool LevelContent::hasHintPage(int set, int page) {
  return ed::Resources::exists("help/" + std::to_string(set) + "/" + std::to_string(page), ed::ResourceKind::Picture);
}
