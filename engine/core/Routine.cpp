/*
 * Covers the parts of a routine that need the logger or the world's clock.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace ed {

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrown only to match its type; once this handler returns, the coroutine reaches its final
    // suspend and counts as done.
    throw;
  } catch (const std::exception& e) {
    Log::error(std::string("routine stopped by an exception: ") + e.what());
  } catch (...) {
    Log::error("routine stopped by an exception");
  }
}

void WaitSeconds::await_suspend(Routine::Handle h) const { h.promise().wakeAt = World::current().time().now() + seconds; }

}  // namespace ed
