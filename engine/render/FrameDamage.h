#pragma once
// What changed on screen since the last drawn frame: each drawn node's fingerprint and the
// pixels it covered. A node whose fingerprint changed (or that came or went) damages what it
// covered before and what it covers now; everything else on the output is still right, so a frame
// only redraws the damaged box. A button sliding over a resting room redraws the strip it slides
// through, a typing dialogue line the line.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace ed {

class Node;

// Pixels of the output, right and bottom exclusive.
struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
  long long area() const { return empty() ? 0 : (long long)(right - left) * (bottom - top); }
  PixelBox unite(const PixelBox& o) const;
  PixelBox intersect(const PixelBox& o) const;
  bool overlaps(const PixelBox& o) const { return !intersect(o).empty(); }
};

class FrameDamage {
 public:
  // The box to redraw when the frame's nodes in drawing order are NODES with fingerprints PRINTS.
  // MEASURE(i) answers the pixels node i covers now; it is asked only of nodes that changed.
  // BOUNDS gets every node's pixels, for drawing only those the damage touches.
  PixelBox update(const std::vector<const Node*>& nodes, const std::vector<uint64_t>& prints,
                  const std::function<PixelBox(size_t)>& measure, std::vector<PixelBox>& bounds);
  // After a whole frame was drawn: these are the nodes and what each covered.
  void drewWhole(const std::vector<const Node*>& nodes, const std::vector<uint64_t>& prints,
                 const std::vector<PixelBox>& bounds);
  // The output no longer holds the last frame: the next one is drawn whole.
  void forget() { drawn_.clear(), known_ = false; }
  bool known() const { return known_; }

 private:
  struct Drawn {
    uint64_t print;
    PixelBox bounds;
  };
  std::unordered_map<const Node*, Drawn> drawn_;
  bool known_ = false;
};

}  // namespace ed
