#pragma once
// One queue line of the command handler: its commands in order (entry 0 runs), whether it may
// start new ones, and the subscription of the running one.
#include <memory>

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Unit.h"

class CommandQueueProperty {
 public:
  using Command = ed::rx::Observable<ed::rx::Unit>;
  // A command as it sits in a line; two entries are the same submission when their ids are.
  // `started` is set once the line has subscribed to it.
  struct Entry {
    int id;
    Command command;
    std::shared_ptr<bool> started;
    bool operator==(const Entry& other) const { return id == other.id; }
  };

  ed::rx::ReactiveCollection<Entry> ActionQueue;
  ed::rx::ReactiveProperty<bool> Suspend{false};
  ed::rx::CompositeDisposable cd;
};
