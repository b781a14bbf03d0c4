#pragma once
// One World per program run (and per test) owns every node, time, tweens, delayed calls,
// routines, the preference store, the loaded scene and the engine services the platform adds.
// Class-wide game state registers a reset hook that every new World runs, so each program start
// and each test begins from the documented initial values.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace ed {

class Preferences;
class TweenManager;

struct WorldOptions {
  std::string dataDir;        // where prefs.sqlite3 and the log live; empty: in-memory store
  std::string assetsDir;      // root of every resource path
  uint64_t seed = 0;          // 0: seeded from the clock
  // Run-wide settings from the command line ("headless", "lang", "offline", "remote-base", …)
  // for the services that care; absent means not asked for.
  std::map<std::string, std::string> flags;
  std::string flag(const std::string& key, const std::string& fallback = "") const {
    auto it = flags.find(key);
    return it == flags.end() ? fallback : it->second;
  }
};

enum class FramePhase { BeforeUpdate, FixedUpdate, AfterUpdate, EndOfFrame };

class World {
 public:
  explicit World(WorldOptions options);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& current();
  static World* currentOrNull();

  // Registered from static initialisers of classes with class-wide state; run by every new World.
  static void addResetHook(std::function<void()> hook);

  const WorldOptions& options() const { return options_; }
  ObjectTable& objects() { return objects_; }
  Time& time() { return time_; }
  Random& random() { return random_; }
  TweenManager& tweens() { return *tweens_; }
  Preferences& prefs() { return *prefs_; }

  // ---- nodes
  Node* createNode(const std::string& name, Node* parent = nullptr);  // default parent: the scene
  Node* createDetached(const std::string& name);  // not in any scene until setParent
  void destroy(Node* node);           // at the end of this frame
  void destroy(Component* component);  // at the end of this frame
  void destroyImmediate(Node* node);
  Node* sceneRoot() { return sceneRoot_; }
  Node* persistentRoot() { return persistentRoot_; }
  void dontDestroyOnLoad(Node* node);  // moves a root-level node to the persistent root
  // "Canvas_ui/Root": the first segment names a root-level node of the scene or the persistent
  // root; inactive nodes are found too.
  Node* find(std::string_view path) const;

  // ---- scenes
  // Loads the template "scenes/" + NAME at the next frame boundary; non-persistent nodes go.
  void loadScene(const std::string& name);
  // What builds a scene's nodes from its template: the scene module, which stands on the world,
  // installs it from a static initialiser.
  using SceneBuilder = void (*)(World& world, const std::string& name);
  static void setSceneBuilder(SceneBuilder builder);
  const std::string& sceneName() const { return sceneName_; }
  bool sceneLoadPending() const { return !pendingScene_.empty(); }
  int addSceneLoadedListener(std::function<void(const std::string&)> listener);
  void removeSceneLoadedListener(int id);

  // ---- frame
  void step(float dt);
  // Something due at game time AT will change what is on screen (the next letter of a label
  // typed on a timer): a window that sleeps while nothing moves wakes for it rather than at its
  // next idle tick. The earliest wake still ahead counts.
  void wakeAt(double at);
  // Frame time from now until the frame whose fixed steps reach that wake; none when no wake
  // is ahead.
  std::optional<double> untilWake() const;
  int addFrameHook(FramePhase phase, std::function<void()> hook);
  void removeFrameHook(int id);

  // ---- engine services attached by the platform (renderer, audio, events, device, network…)
  template <class T>
  T* service() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  template <class T>
  T* setService(std::shared_ptr<T> service) {
    T* raw = service.get();
    services_[std::type_index(typeid(T))] = std::move(service);
    return raw;
  }

  // ---- used by Component and Node
  void activated(Component* c);
  void deactivated(Component* c);
  void scheduleInvoke(Component* owner, const std::string& method, double at, float rate);
  void cancelInvokes(Component* owner, const std::string* method);
  bool hasInvoke(const Component* owner, const std::string& method) const;
  void addRoutine(Component* owner, Routine routine);
  void stopRoutines(Component* owner);

 private:
  struct Invocation {
    Ref<Component> owner;
    std::string method;
    double at;
    float rate;
    bool cancelled = false;
  };
  struct RunningRoutine {
    Ref<Component> owner;
    Routine::Handle handle;
  };
  struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> fn;
  };

  void runHooks(FramePhase phase);
  void runPendingStarts();
  void collectLive(Node* node, std::vector<Ref<Component>>& out);
  void runInvokes();
  void runRoutines();
  void endOfFrame();
  void finishSceneLoad();
  void destroyTree(Node* node);
  void pruneDetached();

  WorldOptions options_;
  World* previous_;
  ObjectTable objects_;
  Time time_;
  Random random_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<Preferences> prefs_;
  Node* sceneRoot_ = nullptr;
  Node* persistentRoot_ = nullptr;
  std::string sceneName_;
  std::string pendingScene_;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<Component>> liveScratch_;
  std::vector<Ref<Node>> pendingDestroy_;
  std::vector<Ref<Node>> detached_;  // built but maybe never attached; freed with the world
  size_t detachedPruneAt_ = 1024;
  std::vector<Ref<Component>> pendingComponentDestroy_;
  std::vector<Invocation> invokes_;
  std::vector<RunningRoutine> routines_;
  std::vector<Hook> hooks_;
  std::vector<std::pair<int, std::function<void(const std::string&)>>> sceneListeners_;
  int nextId_ = 1;
  double fixedAccumulator_ = 0;
  std::optional<double> wake_;  // game time of the earliest wake asked for
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
};

// Registers a reset hook from a static initialiser: ED_RESET_HOOK(GameManager, [] { … });
struct ResetHookRegistrar {
  explicit ResetHookRegistrar(std::function<void()> hook) { World::addResetHook(std::move(hook)); }
};

}  // namespace ed

#define ED_RESET_HOOK_CAT2(a, b) a##b
#define ED_RESET_HOOK_CAT(a, b) ED_RESET_HOOK_CAT2(a, b)
#define ED_RESET_HOOK(fn) \
  static ::ed::ResetHookRegistrar ED_RESET_HOOK_CAT(ed_reset_hook_, __LINE__)(fn)
