/*
 * Runs a world frame by frame: a step advances game time, then drives starts, fixed updates,
 * updates, delayed calls, routines and tweens, and finally destroys what was queued and loads a
 * requested scene. Node reports changes of effective state through activated and deactivated,
 * which decide on awake, onEnable and onDisable. Lists gathered before callbacks hold Refs, so an
 * entry that dies meanwhile reads as empty. Refs resolve through the current world's table, which
 * is why step and the destructor make this world current first.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/tween/TweenManager.h"

namespace ed {
namespace {

World* gCurrent = nullptr;
World::SceneBuilder gSceneBuilder = nullptr;

std::vector<std::function<void()>>& resetHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}

}  // namespace

ObjectTable* gLiveObjects = nullptr;

namespace {
void makeCurrent(World* w) {
  gCurrent = w;
  // The world and its table must change together, or refs would be looked up in another world's
  // slots.
  gLiveObjects = w ? &w->objects() : nullptr;
}
}  // namespace

World& World::current() { return *gCurrent; }
World* World::currentOrNull() { return gCurrent; }

void World::addResetHook(std::function<void()> hook) { resetHooks().push_back(std::move(hook)); }

World::World(WorldOptions options) : options_(std::move(options)), previous_(gCurrent) {
  makeCurrent(this);
  uint64_t seed = options_.seed;
  // A seed of 0 means none was given. The clock value goes through seed() as well, so seedUsed()
  // can report it for a repeat run.
  if (seed == 0) seed = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
  random_.seed(seed);
  tweens_ = std::make_unique<TweenManager>();
  prefs_ = std::make_unique<Preferences>(options_.dataDir);
  sceneRoot_ = createDetached("<scene>");
  persistentRoot_ = createDetached("<persistent>");
  // Roots have no parent, so refreshActive would work out false for them; the flag is set
  // directly, and nodes placed below become active through it.
  sceneRoot_->activeInHierarchy_ = true;
  persistentRoot_->activeInHierarchy_ = true;
  // Runs last, so hooks find the roots, tweens and preferences of the new world in place.
  for (auto& hook : resetHooks()) hook();
}

World::~World() {
  // Components may reach class-wide services while they are destroyed; keep this world current.
  makeCurrent(this);
  // Routines go first: destroying a suspended coroutine runs the destructors of its locals, which
  // may still refer to components.
  for (auto& r : routines_) r.handle.destroy();
  routines_.clear();
  destroyTree(sceneRoot_);
  destroyTree(persistentRoot_);
  // Picks up trees that never joined a root. A node with a parent is left to the tree of its
  // topmost ancestor, and the two roots already read as empty.
  for (auto& ref : detached_)
    if (Node* n = ref.get(); n && !n->parent_) destroyTree(n);
  services_.clear();
  tweens_.reset();
  prefs_.reset();
  makeCurrent(previous_);
}

// ---------------------------------------------------------------- nodes

Node* World::createDetached(const std::string& name) {
  Node* n = new Node(*this, name);
  objects_.add(n);
  if (detached_.size() >= detachedPruneAt_) pruneDetached();
  // A node without a parent hangs in neither tree, so this entry is how the destructor finds it.
  detached_.emplace_back(n);
  return n;
}

Node* World::createNode(const std::string& name, Node* parent) {
  Node* n = new Node(*this, name);
  objects_.add(n);
  n->setParent(parent ? parent : sceneRoot_);
  return n;
}

// Forgets detached nodes that found a parent or died. The next prune waits until the list has
// doubled, so many nodes that stay detached cost amortised constant time each.
void World::pruneDetached() {
  std::erase_if(detached_, [](const Ref<Node>& r) { return !r || r->parent_; });
  // With 3000 nodes left the next prune comes at 6000 entries; the floor of 1024 keeps short lists
  // from being pruned again and again.
  detachedPruneAt_ = std::max<size_t>(1024, detached_.size() * 2);
}

void World::destroy(Node* node) {
  if (!node || node->destroyPending_ || node == sceneRoot_ || node == persistentRoot_) return;
  // Until the end of the frame the node stays in the tree and keeps running; the flag keeps it
  // from being queued twice.
  node->destroyPending_ = true;
  pendingDestroy_.emplace_back(node);
}

void World::destroy(Component* component) {
  // May queue the same component twice; the second Ref reads as empty once the first has been
  // handled.
  if (component) pendingComponentDestroy_.emplace_back(component);
}

void World::destroyImmediate(Node* node) {
  // The destroying_ test turns away a call from an onDestroy callback for a node whose tree is
  // already being taken down.
  if (!node || node->destroying_ || node == sceneRoot_ || node == persistentRoot_) return;
  destroyTree(node);
}

// onDisable for what was active, then onDestroy for everything that woke, then the memory.
void World::destroyTree(Node* node) {
  Ref<Node> ref(node);
  node->setActive(false);
  // An onDisable callback may have destroyed the node itself, and then nothing is left to do.
  if (!ref) return;
  std::vector<Node*> all;
  std::vector<Node*> stack{node};
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    // Marks the whole subtree before the first onDestroy, so setParent and setActive on these
    // nodes do nothing while the raw pointers in the list are in use.
    n->destroying_ = true;
    all.push_back(n);
    for (Node* c : n->children_) stack.push_back(c);
  }
  for (Node* n : all)
    for (auto& c : n->components_) {
      // Still set if, for example, an onDisable callback switched the node back on during
      // setActive(false).
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->onDisable();
      }
      if (c->awoken_) c->onDestroy();
    }
  node->detach();
  // Every slot is given up before memory is freed, so a destructor that follows a Ref into this
  // tree finds it empty. The reverse order takes descendants before their ancestors.
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    Node* n = *it;
    for (auto& c : n->components_) objects_.remove(c.get());
    objects_.remove(n);
  }
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    (*it)->children_.clear();
    delete *it;
  }
}

void World::dontDestroyOnLoad(Node* node) {
  if (!node) return;
  // Moves the whole top-level tree that holds the node, not the node alone; a tree that is already
  // persistent stays as it is.
  Node* root = node;
  while (root->parent_ && root->parent_ != sceneRoot_ && root->parent_ != persistentRoot_) root = root->parent_;
  root->setParent(persistentRoot_);
}

Node* World::find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  // Scene nodes come before persistent ones. A top-level namesake without the rest of the path
  // does not end the search: if only the second "a" has a child "b", "a/b" still finds it.
  for (Node* root : {sceneRoot_, persistentRoot_})
    for (Node* n : root->children_)
      if (n->name_ == first && !n->destroyPending_) {
        if (rest.empty()) return n;
        if (Node* hit = n->find(rest)) return hit;
      }
  return nullptr;
}

// ---------------------------------------------------------------- lifecycle

void World::activated(Component* c) {
  Ref<Component> ref(c);
  if (!c->awoken_) {
    // Set before the call, so awake runs once even if it switches its own node off and on.
    c->awoken_ = true;
    c->awake();
    // If awake switched the node off, onEnable waits for the next activation.
    if (!ref || !c->node_->activeInHierarchy_) return;
  }
  if (c->enabled_ && !c->enabledCalled_) {
    c->enabledCalled_ = true;
    c->onEnable();
    // start is put off until runPendingStarts, so components activated together have all had their
    // awake by then.
    if (ref && !c->started_) pendingStarts_.push_back(ref);
  }
}

void World::deactivated(Component* c) {
  if (!c->enabledCalled_) return;
  c->enabledCalled_ = false;
  c->onDisable();
}

void World::runPendingStarts() {
  while (!pendingStarts_.empty()) {
    std::vector<Ref<Component>> batch;
    // Starts queued by a start() go into the emptied list and run in the next round of the loop,
    // within the same call.
    batch.swap(pendingStarts_);
    for (auto& ref : batch) {
      Component* c = ref.get();
      // A component toggled before its start may be queued twice, hence the started_ test. One
      // that is inactive now is dropped here and queued again when its node is reactivated.
      if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      c->start();
    }
  }
}

// Visits a node before its children, so a component comes after those of its ancestors. One whose
// start has not run yet is left out.
void World::collectLive(Node* node, std::vector<Ref<Component>>& out) {
  if (!node->activeInHierarchy_) return;
  for (auto& c : node->components_)
    if (c->enabledCalled_ && c->started_) out.emplace_back(c.get());
  for (Node* child : node->children_) collectLive(child, out);
}

// ---------------------------------------------------------------- frame

void World::step(float dt) {
  makeCurrent(this);
  // A negative step counts as zero, so game time does not run backwards.
  dt = std::max(dt, 0.0f);
  time_.delta_ = dt;
  time_.now_ += dt;
  runHooks(FramePhase::BeforeUpdate);
  runPendingStarts();

  fixedAccumulator_ += dt;
  // With nothing carried over, a frame of 0.05 s runs two fixed steps and keeps 0.01 s for the
  // next. The small tolerance stops rounding from delaying a step that is due.
  while (fixedAccumulator_ >= Time::kFixedStep - 1e-9) {
    fixedAccumulator_ -= Time::kFixedStep;
    time_.fixedTime_ += Time::kFixedStep;
    // Gathered anew for each step, because the hooks and starts of the previous one may have
    // changed what is live.
    liveScratch_.clear();
    collectLive(sceneRoot_, liveScratch_);
    collectLive(persistentRoot_, liveScratch_);
    for (auto& ref : liveScratch_)
      if (Component* c = ref.get(); c && c->isActiveAndEnabled()) c->fixedUpdate();
    runHooks(FramePhase::FixedUpdate);
    runPendingStarts();
  }

  liveScratch_.clear();
  collectLive(sceneRoot_, liveScratch_);
  collectLive(persistentRoot_, liveScratch_);
  for (auto& ref : liveScratch_)
    if (Component* c = ref.get(); c && c->isActiveAndEnabled()) c->update();

  runInvokes();
  runRoutines();
  // Tweens move after updates, delayed calls and routines, so a tween started by one of those
  // advances in the same frame, and AfterUpdate hooks see the result.
  tweens_->update(dt);
  runHooks(FramePhase::AfterUpdate);
  endOfFrame();
  ++time_.frames_;
}

// Times are sums of rounded steps: a wake a hair behind the fixed clock may still be waiting
// for its step, and one a hair ahead has been reached by whoever asks for the next wake there.
namespace {
constexpr double kRounding = 1e-6;
}  // namespace

void World::wakeAt(double at) {
  // Keeps the earliest request still ahead: with a wake at 5 and fixed time 3, asking for 7
  // changes nothing and 4 replaces it; once fixed time reaches 5, 7 is accepted.
  if (!wake_ || *wake_ <= time_.fixedTime() + kRounding || at < *wake_) wake_ = at;
}

// What is due at a game time happens in the first fixed step that reaches it (timers are walked
// there), and fixed steps run once the frame time is a whole step past the last one.
std::optional<double> World::untilWake() const {
  double fixed = time_.fixedTime();
  if (!wake_ || *wake_ < fixed - kRounding) return std::nullopt;
  // With fixed time 1.00, now 1.01 and a wake at 1.05, 2.5 steps round up to 3, so the step at
  // 1.06 reaches it and the answer is 0.05 s. At least one step is counted, since the current one
  // has already run.
  double steps = std::max(1.0, std::ceil((*wake_ - fixed) / Time::kFixedStep - kRounding));
  return std::max(0.0, fixed + steps * Time::kFixedStep - time_.now());
}

void World::endOfFrame() {
  // onDisable and onDestroy may queue more objects, so this repeats until both lists stay empty.
  while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
    std::vector<Ref<Component>> comps;
    comps.swap(pendingComponentDestroy_);
    for (auto& ref : comps) {
      Component* c = ref.get();
      if (!c) continue;
      Node* n = c->node_;
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->onDisable();
      }
      if (c->awoken_) c->onDestroy();
      auto& list = n->components_;
      // Looked up after the callbacks, which may have added components and shifted positions. The
      // slot is released before the erase, because the erase frees the component.
      auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
      if (it != list.end()) {
        objects_.remove(c);
        list.erase(it);
      }
    }
    std::vector<Ref<Node>> nodes;
    nodes.swap(pendingDestroy_);
    for (auto& ref : nodes)
      if (Node* n = ref.get()) destroyTree(n);
  }
  // Loads after the queued destruction and before the hooks, so EndOfFrame hooks already see the
  // new scene.
  if (!pendingScene_.empty()) finishSceneLoad();
  runHooks(FramePhase::EndOfFrame);
}

// Only notes the request; a second call in the same frame replaces the first.
void World::loadScene(const std::string& name) { pendingScene_ = name; }

void World::setSceneBuilder(SceneBuilder builder) { gSceneBuilder = builder; }

void World::finishSceneLoad() {
  std::string name;
  // Emptied before anything is built, so a loadScene call from the builder or a listener is kept
  // for the end of the next frame.
  name.swap(pendingScene_);
  // A copy, because destroyTree takes each node out of the root's list. Persistent nodes hang
  // under the other root and survive.
  std::vector<Ref<Node>> old(sceneRoot_->children_.begin(), sceneRoot_->children_.end());
  for (auto& ref : old)
    if (Node* n = ref.get()) destroyTree(n);
  sceneName_ = name;
  if (gSceneBuilder) gSceneBuilder(*this, name);
  else Log::error("World: no scene loader in this program; scene " + name + " stays empty");
  // Copied so listeners may add or remove listeners; one removed during this pass is still called
  // in it.
  auto listeners = sceneListeners_;
  for (auto& [id, fn] : listeners) fn(name);
}

int World::addSceneLoadedListener(std::function<void(const std::string&)> listener) {
  int id = nextId_++;
  sceneListeners_.emplace_back(id, std::move(listener));
  return id;
}

void World::removeSceneLoadedListener(int id) {
  std::erase_if(sceneListeners_, [id](auto& p) { return p.first == id; });
}

int World::addFrameHook(FramePhase phase, std::function<void()> hook) {
  int id = nextId_++;
  hooks_.push_back({id, phase, std::move(hook)});
  return id;
}

void World::removeFrameHook(int id) {
  for (auto& h : hooks_)
    if (h.id == id) h.fn = nullptr;  // removed after the pass, so a hook may remove itself
}

void World::runHooks(FramePhase phase) {
  // The size is read afresh each time, so a hook added for this phase during the pass still runs
  // in it.
  for (size_t i = 0; i < hooks_.size(); ++i)
    if (hooks_[i].phase == phase && hooks_[i].fn) {
      auto fn = hooks_[i].fn;  // the vector may grow while it runs
      fn();
    }
  std::erase_if(hooks_, [](auto& h) { return !h.fn; });
}

// ---------------------------------------------------------------- delayed calls and routines

void World::scheduleInvoke(Component* owner, const std::string& method, double at, float rate) {
  invokes_.push_back({Ref<Component>(owner), method, at, rate});
}

void World::cancelInvokes(Component* owner, const std::string* method) {
  Ref<Component> ref(owner);
  // Entries are only marked, because the caller may be a handler that runInvokes is calling while
  // it walks this list.
  for (auto& inv : invokes_)
    if (inv.owner == ref && (!method || inv.method == *method)) inv.cancelled = true;
}

bool World::hasInvoke(const Component* owner, const std::string& method) const {
  for (auto& inv : invokes_)
    if (!inv.cancelled && inv.owner.get() == owner && inv.method == method) return true;
  return false;
}

void World::runInvokes() {
  double now = time_.now_;
  for (size_t i = 0; i < invokes_.size(); ++i) {
    if (invokes_[i].cancelled || invokes_[i].at > now + 1e-9) continue;
    Component* c = invokes_[i].owner.get();
    std::string method = invokes_[i].method;
    // Rescheduled before the call, so the handler can cancel its own repeat. Counting from the due
    // time keeps the beat: a call due at 1.0 with rate 0.5 that runs at 1.03 is next due at 1.5.
    if (invokes_[i].rate > 0) invokes_[i].at += invokes_[i].rate;
    else invokes_[i].cancelled = true;
    if (!c) continue;
    // The owner's active state is not checked, so an inactive component still gets its delayed
    // calls.
    if (const HandlerInfo* h = c->classInfo().handler(method)) h->call(*c, Arg{});
    else Log::error("Invoke: " + c->typeName() + " has no method " + method);
  }
  std::erase_if(invokes_, [](auto& inv) { return inv.cancelled || !inv.owner; });
}

// The first slice runs at once, as designers expect of "start a routine".
void World::addRoutine(Component* owner, Routine routine) {
  Routine::Handle h = routine.release();
  if (!h) return;
  h.resume();
  // A finished coroutine waits at its final suspend, so its frame must be destroyed by hand.
  if (h.done()) return h.destroy();
  routines_.push_back({Ref<Component>(owner), h});
}

void World::stopRoutines(Component* owner) {
  // The owner is only cleared, since the routine being stopped may be the one that is running, and
  // its frame cannot be freed under it.
  for (auto& r : routines_)
    if (r.owner.get() == owner) r.owner.reset();  // destroyed in the next pass
}

void World::runRoutines() {
  double now = time_.now_;
  for (size_t i = 0; i < routines_.size(); ++i) {
    Component* c = routines_[i].owner.get();
    // Inactivity ends a routine rather than pausing it; reactivating the node does not bring it
    // back.
    if (!c || !c->node()->activeInHierarchy()) {
      routines_[i].owner.reset();
      continue;
    }
    // The promise lives in the coroutine's own frame, so this reference holds even if routines_
    // grows.
    auto& p = routines_[i].handle.promise();
    if (p.wakeAt > now + 1e-9) continue;
    if (p.waitUntil) {
      if (!p.waitUntil()) continue;
      // Cleared before resuming, or the old condition would also hold up the next wait for seconds
      // or a frame.
      p.waitUntil = nullptr;
    }
    Routine::Handle h = routines_[i].handle;
    h.resume();  // may start or stop routines: index-based loop on purpose
    if (h.done()) routines_[i].owner.reset();
  }
  // Frames are freed after the loop, so indices stay valid while routines start and stop others.
  std::erase_if(routines_, [](RunningRoutine& r) {
    if (r.owner) return false;
    r.handle.destroy();
    return true;
  });
}

}  // namespace ed
