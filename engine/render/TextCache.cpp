/*
 * Holds textures by key with a running byte count, and destroys them as they go stale. Finding or
 * adding an entry stamps it with the frame, then records it as its owner's latest, which may drop
 * the owner's previous one. Frame numbers must not run backwards, as staleness is judged by them.
 */
#include "engine/render/TextCache.h"

#include <algorithm>

namespace ed {

TextCache::Text* TextCache::find(const std::string& key, Owner owner, uint64_t frame) {
  auto it = texts_.find(key);
  if (it == texts_.end()) return nullptr;
  it->second.lastUsed = frame;
  drawnBy(owner, key, frame);
  return &it->second.text;
}

TextCache::Text* TextCache::add(const std::string& key, Owner owner, Text text, uint64_t frame) {
  // emplace would leave an existing entry in place and lose the new texture.
  if (auto old = texts_.find(key); old != texts_.end()) erase(old);
  bytes_ += bytesOf(text);
  Text* kept = &texts_.emplace(key, Kept{text, frame}).first->second.text;
  drawnBy(owner, key, frame);
  return kept;
}

void TextCache::drawnBy(Owner owner, const std::string& key, uint64_t frame) {
  std::string& shown = shownBy_[owner];
  if (shown == key) return;
  // A text another owner has already drawn this frame carries the current stamp and stays.
  if (auto before = texts_.find(shown); before != texts_.end() && before->second.lastUsed < frame) erase(before);
  shown = key;
}

void TextCache::erase(std::unordered_map<std::string, Kept>::iterator it) {
  bytes_ -= std::min(bytes_, bytesOf(it->second.text));
  if (it->second.text.texture) SDL_DestroyTexture(it->second.text.texture);
  texts_.erase(it);
}

void TextCache::endFrame(uint64_t drawn) {
  for (auto it = texts_.begin(); it != texts_.end();) {
    auto next = std::next(it);
    // Last used in frame 100, a text stays through 700 and goes at 701.
    if (it->second.lastUsed + kKeepFrames < drawn) erase(it);
    it = next;
  }
  // Labels whose text has gone are forgotten too (a label's address may be another's later).
  for (auto it = shownBy_.begin(); it != shownBy_.end();) it = texts_.count(it->second) ? std::next(it) : shownBy_.erase(it);
}

void TextCache::clear() {
  for (auto& [key, kept] : texts_)
    if (kept.text.texture) SDL_DestroyTexture(kept.text.texture);
  texts_.clear();
  shownBy_.clear();
  bytes_ = 0;
}

}  // namespace ed
