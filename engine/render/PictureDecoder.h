#pragma once
// Picture files decoded on worker threads, into surfaces in the pixel format drawing uses: the
// pictures a frame is about to draw (all of them at once, instead of one after another), and the
// pictures of the views a player may open next, decoded ahead while the game waits for taps. Only
// the thread that draws makes textures of them. The drawing thread never waits for a picture it
// could decode itself: one still queued is taken back and decoded there; it waits only for one a
// worker is already decoding, which is never decoded twice. The workers run below the drawing
// thread's priority: on a busy machine a decode gives way to a frame, not the other way round.
#include <SDL.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ed {

class PictureDecoder {
 public:
  struct Decoded {
    SDL_Surface* surface = nullptr;  // nullptr: refused (logged), draw nothing
    bool opaque = false;
    // The pixels that show anything (alpha above 0) lie in INK, a transparent pixel of margin
    // around them: a room's state layer is drawn canvas-wide for a lamp's glow in one corner.
    SDL_Rect ink{0, 0, 0, 0};
  };
  enum class Urgency { Now, Ahead };
  static constexpr size_t kLetGoBytes = 8u << 20;  // two full-screen pictures

  explicit PictureDecoder(int threads);
  ~PictureDecoder();
  PictureDecoder(const PictureDecoder&) = delete;
  PictureDecoder& operator=(const PictureDecoder&) = delete;

  // Reads and decodes FILE under KEY on a worker: NOW after what was asked now before it and
  // before anything asked AHEAD. A key already being decoded or decoded is left as it is; a queued
  // one asked NOW moves up among those.
  void want(const std::string& key, const std::string& file, const std::string& name, Urgency urgency);
  // KEY's picture when a worker decoded it or is decoding it (then waits for that one); nothing
  // when it was only queued (now taken off the queue) or never asked for: the caller decodes it.
  std::optional<Decoded> take(const std::string& key);
  // Asked for and not taken yet: queued, being decoded or decoded.
  bool holds(const std::string& key) const;
  // Queued or being decoded on a worker: a frame that needs it may wait for it.
  bool pending(const std::string& key) const;
  bool hasWorkers() const { return !workers_.empty(); }
  // Lets KEY go: off the queue, or, when decoded, put aside for freeLetGo() while those put aside
  // hold no more than kLetGoBytes, else freed now (one being decoded is freed as it ends, unless
  // it is asked for again meanwhile). Giving a full-screen picture's pages back to the system
  // costs a millisecond, and a view opening lets several go at once; the bound keeps a new
  // level's list, which lets go of every picture of the last one, from raising the peak memory.
  void drop(const std::string& key);
  // Frees the oldest picture let go and not freed yet, if any: one a frame, so that the frames
  // after a view opening share what freeing its dropped pictures costs.
  void freeLetGo();
  // Takes the pictures asked AHEAD and not begun off the queue, for a new order of them.
  void unqueueAhead();
  // Pixel bytes of the pictures decoded and not taken yet.
  size_t bytesHeld() const;
  // Drops every queued and decoded picture; those being decoded are dropped when done.
  void clear();

  // Decodes where the caller is (any thread); NAME is logged when refused.
  static Decoded decodeBytes(const std::string& bytes, const std::string& name);
  static Decoded decodeFile(const std::string& file, const std::string& name);

 private:
  struct Job {
    std::string key, file, name;
    Urgency urgency;
  };
  void work();
  bool pendingLocked(const std::string& key) const;
  static void release(Decoded& d);

  mutable std::mutex mutex_;
  std::condition_variable wake_, finished_;
  std::deque<Job> queue_;
  std::unordered_set<std::string> decoding_;
  std::unordered_set<std::string> unwanted_;  // being decoded and dropped since
  std::unordered_map<std::string, Decoded> done_;
  std::deque<SDL_Surface*> letGo_;  // dropped when decoded, for freeLetGo()
  size_t letGoBytes_ = 0;
  size_t bytesHeld_ = 0;
  uint64_t generation_ = 0;  // clear() counts up: pictures begun before it are not kept
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace ed
