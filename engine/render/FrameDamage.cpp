/*
 * Keeps a record of what each node last drew and turns its difference from the next frame into one
 * box to redraw. Both update and drewWhole replace the record, but only drewWhole makes known()
 * true.
 */
#include "engine/render/FrameDamage.h"

#include <algorithm>

namespace ed {

PixelBox PixelBox::unite(const PixelBox& o) const {
  // An empty box must not stretch the union: {0,0,0,0} with {50,50,60,60} stays {50,50,60,60}.
  if (empty()) return o;
  if (o.empty()) return *this;
  return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
}

PixelBox PixelBox::intersect(const PixelBox& o) const {
  // Boxes that lie apart come out with right <= left or bottom <= top, which empty() catches.
  return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
}

PixelBox FrameDamage::update(const std::vector<const Node*>& nodes, const std::vector<uint64_t>& prints,
                             const std::function<Coverage(size_t)>& measure, std::vector<Coverage>& coverage) {
  std::unordered_map<const Node*, Drawn> now;
  now.reserve(nodes.size());
  coverage.assign(nodes.size(), {});
  PixelBox damage;
  for (size_t i = 0; i < nodes.size(); ++i) {
    auto before = drawn_.find(nodes[i]);
    if (before != drawn_.end() && before->second.print == prints[i]) {
      coverage[i] = before->second.coverage;
    } else {
      // A node moved from x 10–20 to 15–25 damages 10–25.
      if (before != drawn_.end()) damage = damage.unite(before->second.coverage.bounds);
      coverage[i] = measure(i);
      damage = damage.unite(coverage[i].bounds);
    }
    now[nodes[i]] = {prints[i], coverage[i]};
  }
  for (auto& [node, d] : drawn_)
    if (!now.count(node)) damage = damage.unite(d.coverage.bounds);
  // The returned box has to be drawn: the same prints next time give no damage.
  drawn_ = std::move(now);
  return damage;
}

void FrameDamage::drewWhole(const std::vector<const Node*>& nodes, const std::vector<uint64_t>& prints,
                            const std::vector<Coverage>& coverage) {
  drawn_.clear();
  drawn_.reserve(nodes.size());
  for (size_t i = 0; i < nodes.size(); ++i) drawn_[nodes[i]] = {prints[i], coverage[i]};
  known_ = true;
}

}  // namespace ed
