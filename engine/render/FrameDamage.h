#pragma once
// What changed on screen since the last drawn frame: each drawn node's fingerprint and the
// pixels it covered (its Coverage). A node whose fingerprint changed (or that came or went) damages what it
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
  bool contains(const PixelBox& o) const {
    return o.empty() || (o.left >= left && o.top >= top && o.right <= right && o.bottom <= bottom);
  }
};

// What a drawn node does to the output: the pixels it can change, and those of them it paints
// over with opaque pixels, whatever was under them (what it hides of the nodes drawn before it).
struct Coverage {
  PixelBox bounds, hides;
};

class FrameDamage {
 public:
  // The box to redraw when the frame's nodes in drawing order are NODES with fingerprints PRINTS.
  // MEASURE(i) answers what node i covers now; it is asked only of nodes that changed.
  // COVERAGE gets every node's, for drawing only those the damage touches and are not hidden.
  PixelBox update(const std::vector<const Node*>& nodes, const std::vector<uint64_t>& prints,
                  const std::function<Coverage(size_t)>& measure, std::vector<Coverage>& coverage);
  // After a whole frame was drawn: these are the nodes and what each covered.
  void drewWhole(const std::vector<const Node*>& nodes, const std::vector<uint64_t>& prints,
                 const std::vector<Coverage>& coverage);
  // The output no longer holds the last frame: the next one is drawn whole.
  void forget() { drawn_.clear(), known_ = false; }
  bool known() const { return known_; }

 private:
  struct Drawn {
    uint64_t print;
    Coverage coverage;
  };
  std::unordered_map<const Node*, Drawn> drawn_;
  bool known_ = false;
};

}  // namespace ed
