/*
 * Keeps one process-wide flag that is set and never cleared; polling reads it without the lock,
 * while pauses sleep on the condition variable.
 */
#include "core/shutdown.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace sorvanta {
namespace {

struct ShutdownState {
  std::atomic<bool> requested{false};
  std::mutex mutex;
  std::condition_variable changed;
};

// Never destroyed: a thread may still ask while the process exits.
ShutdownState& state() {
  static ShutdownState* const shared = new ShutdownState();
  return *shared;
}

}  // namespace

void request_shutdown() {
  ShutdownState& s = state();
  {
    // Without the lock, a pause that had just found the flag false could miss the notification and
    // sleep its full time.
    std::lock_guard lock(s.mutex);
    s.requested = true;
  }
  s.changed.notify_all();
}

bool shutdown_requested() { return state().requested.load(); }

void pause_unless_shutdown(std::chrono::milliseconds duration) {
  ShutdownState& s = state();
  std::unique_lock lock(s.mutex);
  s.changed.wait_for(lock, duration, [&s] { return s.requested.load(); });
}

}  // namespace sorvanta
