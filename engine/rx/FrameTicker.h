#pragma once
// The frame and time source of the reactive pieces. Whoever runs the frame loop calls
// tick(now) once per frame with the game time in seconds; watches run there, and the
// time-based operators read clock().
//
// Ownership: the ticker owns its watches. Streams built on it hold it weakly, so a watch that
// outlives its ticker just never fires again.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/rx/Observable.h"

namespace ed::rx {

class FrameTicker {
 public:
  FrameTicker();
  FrameTicker(const FrameTicker&) = delete;
  FrameTicker& operator=(const FrameTicker&) = delete;

  void tick(double now);
  double now() const { return *time_; }

  // Reads this ticker's latest time; stays callable after the ticker is gone.
  std::function<double()> clock() const;

  // Runs `action` at every later tick until the handle is disposed.
  Subscription everyFrame(std::function<void()> action);

  int watchCount() const { return int(impl_->entries.size()); }

  // Reads `read` at subscription and then once per frame; emits the first value and every
  // value that differs from the last one emitted.
  template <class T>
  Observable<T> everyValueChanged(std::function<T()> read) {
    std::weak_ptr<Impl> weak = impl_;
    return Observable<T>([weak, read](Observer<T> o) -> Subscription {
      auto impl = weak.lock();
      if (!impl) return {};
      auto last = std::make_shared<T>(read());
      o.next(*last);
      return add(*impl, weak, [read, last, o] {
        T value = read();
        if (value == *last) return;
        *last = value;
        o.next(value);
      });
    });
  }

 private:
  struct Entry {
    std::function<void()> action;
    bool active;
  };
  struct Impl {
    std::vector<std::shared_ptr<Entry>> entries;
  };
  static Subscription add(Impl& impl, std::weak_ptr<Impl> weak, std::function<void()> action);

  std::shared_ptr<Impl> impl_;
  std::shared_ptr<double> time_;
};

}  // namespace ed::rx
