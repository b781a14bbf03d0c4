#pragma once
// Where the game tells the drawing which pictures players are about to see: installed on the world
// by the platform that draws, asked at a level's entry with the pictures of its views, nearest
// first. Those are decoded ahead while they fit in half of the picture budget, so opening a view
// draws pictures already decoded instead of stalling on them.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace ed {

struct PictureUse {
  std::string sprite;  // picture resource path
  Vec2 size;           // canvas units it is drawn at; zero: its own size
  bool operator==(const PictureUse&) const = default;
};

class PicturesAhead {
 public:
  virtual ~PicturesAhead() = default;
  // Replaces the pictures to decode ahead (the first ones first).
  virtual void decodeAhead(const std::vector<PictureUse>& pictures) = 0;
};

}  // namespace ed
