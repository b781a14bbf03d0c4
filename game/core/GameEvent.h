#pragma once
// A multicast event that other components attach to and detach from themselves (a panel's
// valueChange18, an interactable's OverEvent). The raiser never clears its subscribers; a
// subscriber that died without detaching is skipped and dropped, so raising never calls into a
// destroyed owner. Handlers may attach or detach while the event is being raised.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

template <class... Args>
class GameEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // Returns the id to detach with.
  int add(ed::Component* owner, Handler handler) {
    entries_.push_back({++lastId_, ed::Ref<ed::Component>(owner), std::move(handler)});
    return lastId_;
  }
  void remove(int id) { std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }); }

  bool hasSubscribers() const {
    for (auto& e : entries_)
      if (e.owner) return true;
    return false;
  }

  void raise(Args... args) {
    std::erase_if(entries_, [](const Entry& e) { return !e.owner; });
    auto snapshot = entries_;
    for (auto& e : snapshot)
      if (e.owner && stillAttached(e.id)) e.handler(args...);
  }

 private:
  struct Entry {
    int id;
    ed::Ref<ed::Component> owner;
    Handler handler;
  };
  bool stillAttached(int id) const {
    for (auto& e : entries_)
      if (e.id == id) return true;
    return false;
  }

  std::vector<Entry> entries_;
  int lastId_ = 0;
};
