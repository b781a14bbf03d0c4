#pragma once
// Rendered texts as textures of one renderer, under a key of what they show and how. A text not
// drawn for ten seconds gives its texture back, and so does one whose label has gone on to show
// another text, unless it was drawn in the same frame: a dialogue line typing out is a new
// text every frame, and would otherwise keep ten seconds of them, one texture per letter.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

namespace ed {

class TextCache {
 public:
  static constexpr uint64_t kKeepFrames = 600;

  struct Text {
    SDL_Texture* texture = nullptr;  // nullptr: nothing to draw (an empty or unrenderable text)
    int width = 0, height = 0;
    float x = 0, y = 0;  // its top-left corner relative to the box's top-left, pixels
  };
  // Who draws a text: a label, and whether as its outline's white copy.
  using Owner = std::pair<const void*, bool>;

  TextCache() = default;
  ~TextCache() { clear(); }
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The text under KEY, now drawn by OWNER in FRAME; nullptr when it is not kept.
  Text* find(const std::string& key, Owner owner, uint64_t frame);
  // Keeps TEXT (its texture is the cache's from now on) under KEY, drawn by OWNER in FRAME.
  Text* add(const std::string& key, Owner owner, Text text, uint64_t frame);
  // After frame DRAWN: lets go of the texts not drawn for ten seconds.
  void endFrame(uint64_t drawn);
  void clear();

  size_t bytesInUse() const { return bytes_; }
  size_t size() const { return texts_.size(); }

 private:
  struct Kept {
    Text text;
    uint64_t lastUsed = 0;
  };
  static size_t bytesOf(const Text& t) { return t.texture ? size_t(t.width) * size_t(t.height) * 4 : 0; }
  // OWNER draws KEY now: the text it drew before goes unless drawn in this frame too.
  void drawnBy(Owner owner, const std::string& key, uint64_t frame);
  void erase(std::unordered_map<std::string, Kept>::iterator it);

  size_t bytes_ = 0;
  std::unordered_map<std::string, Kept> texts_;
  std::map<Owner, std::string> shownBy_;  // what each label drew last
};

}  // namespace ed
