/*
 * Builds each bound instance on demand, runs the start-up work in a second pass once the start-up
 * instances exist, and tears everything down newest first.
 */
#include "engine/di/Container.h"

#include <string>

#include "engine/log/Log.h"

namespace ed::di {

Container::~Container() {
  // Drops the bindings' references first, so that each pop below can release the last one the
  // container holds.
  bindings_.clear();
  while (!creationOrder_.empty()) creationOrder_.pop_back();
}

void Container::start() {
  if (started_) return;
  started_ = true;
  std::vector<Binding*> built;
  for (auto& b : bindings_)
    if ((b.eager || b.asInitializable) && instanceOf(b)) built.push_back(&b);
  for (auto* b : built)
    if (b->asInitializable) b->asInitializable(b->instance.get())->Initialize();
}

void* Container::instanceOf(Binding& binding) {
  if (binding.instance) return binding.instance.get();
  if (!binding.make) {
    Log::error(std::string("container: no constructor arguments bound for ") + binding.type.name());
    return nullptr;
  }
  binding.instance = binding.make();
  creationOrder_.push_back(binding.instance);
  return binding.instance.get();
}

}  // namespace ed::di
