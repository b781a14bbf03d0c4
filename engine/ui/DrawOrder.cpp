/*
 * Flattens the active nodes of a world into a list ordered from back to front, each with its
 * transform to canvas space and its clip. Walker treats each root node and each nested enabled
 * canvas as a group: groups are sorted, then walked depth first with parents before children, and
 * a walk may add further groups.
 */
#include "engine/ui/DrawOrder.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"

namespace ed {
namespace {

struct Group {
  int sortOrder;
  size_t sequence;
  Node* root;
  Affine parentSpace;  // where ROOT's position is measured
  ClipRect clip;
};

const Canvas* enabledCanvas(const Node& n) {
  const Canvas* c = n.getComponent<Canvas>();
  return c && c->enabled() ? c : nullptr;
}

ClipRect boundsOf(const Affine& toCanvas, const LocalRect& r) {
  Vec2 p[4] = {toCanvas.apply({r.left, r.bottom}), toCanvas.apply({r.right, r.bottom}), toCanvas.apply({r.right, r.top}),
               toCanvas.apply({r.left, r.top})};
  ClipRect c{p[0].x, p[0].y, p[0].x, p[0].y};
  for (const Vec2& q : p) {
    c.left = std::min(c.left, q.x), c.right = std::max(c.right, q.x);
    c.bottom = std::min(c.bottom, q.y), c.top = std::max(c.top, q.y);
  }
  return c;
}

class Walker {
 public:
  explicit Walker(std::vector<DrawItem>& out) : out_(out) {}

  void addRoots(Node* worldRoot) {
    for (Node* n : worldRoot->children()) {
      if (!n->activeInHierarchy()) continue;
      const Canvas* c = enabledCanvas(*n);
      groups_.push_back({c ? c->sortOrder : 0, groups_.size(), n, Affine{}, ClipRect{}});
    }
  }

  void run() {
    // Nested canvases found while walking add groups; sort and walk until every one is drawn.
    for (size_t done = 0; done < groups_.size();) {
      // Only the groups not yet walked are sorted, so a nested canvas always comes after the group
      // it was found in, even with a lower sortOrder.
      std::stable_sort(groups_.begin() + long(done), groups_.end(), [](const Group& a, const Group& b) {
        return a.sortOrder != b.sortOrder ? a.sortOrder < b.sortOrder : a.sequence < b.sequence;
      });
      // A copy, because walk() may push to groups_ and move its storage.
      Group g = groups_[done++];
      walk(g.root, g.parentSpace, g.clip);
    }
  }

 private:
  void walk(Node* n, const Affine& parentSpace, ClipRect clip) {
    const RectTransform& r = n->rect;
    Affine toCanvas = parentSpace * Affine::translate(r.position) * Affine::rotate(r.rotation) * Affine::scale(r.scale);
    noteViewport(*n);
    // The clip is narrowed before the push, so it holds for the viewport itself too. It is an
    // axis-aligned bounding box: a 100 by 100 viewport turned 45 degrees clips to about 141 by
    // 141.
    if (isViewport(n)) clip = clip.intersect(boundsOf(toCanvas, RectGeometry::localRect(*n)));
    out_.push_back({n, toCanvas, clip});
    // Children are placed from the centre of the rect, not its pivot: pivot (0, 0) and size 200 by
    // 100 shift their origin by (100, 50).
    Affine childSpace = toCanvas * Affine::translate({(0.5f - r.pivot.x) * r.size.x, (0.5f - r.pivot.y) * r.size.y});
    for (Node* child : n->children()) {
      if (!child->activeInHierarchy()) continue;
      if (const Canvas* c = enabledCanvas(*child)) {
        groups_.push_back({c->sortOrder, groups_.size(), child, childSpace, clip});
        continue;
      }
      walk(child, childSpace, clip);
    }
  }

  // A scroll rect clips its viewport's subtree, enabled or not (it only stops scrolling).
  void noteViewport(const Node& n) {
    if (auto* sr = n.getComponent<ScrollRect>()) viewports_.push_back(sr->viewportNode());
  }
  bool isViewport(const Node* n) const { return std::find(viewports_.begin(), viewports_.end(), n) != viewports_.end(); }

  std::vector<DrawItem>& out_;
  std::vector<Group> groups_;
  std::vector<const Node*> viewports_;
};

}  // namespace

ClipRect ClipRect::intersect(const ClipRect& o) const {
  return {std::max(left, o.left), std::max(bottom, o.bottom), std::min(right, o.right), std::min(top, o.top)};
}

void DrawOrder::collect(World& world, std::vector<DrawItem>& out) {
  out.clear();
  Walker w(out);
  // Scene roots get the lower sequence numbers, so at equal sortOrder the persistent ones are
  // drawn above them.
  w.addRoots(world.sceneRoot());
  w.addRoots(world.persistentRoot());
  w.run();
}

}  // namespace ed
