#include "core/task_runner.h"

#include <stdexcept>

namespace sorvanta {

ThreadTaskRunner::~ThreadTaskRunner() {
  std::unique_lock lock(mutex_);
  stopped_ = true;
  task_ended_.wait(lock, [this] { return all_done(); });
  join_done();
}

bool ThreadTaskRunner::all_done() const {
  for (const Worker& worker : workers_) {
    if (!worker.done) return false;
  }
  return true;
}

void ThreadTaskRunner::join_done() {
  for (auto it = workers_.begin(); it != workers_.end();) {
    if (!it->done) {
      ++it;
      continue;
    }
    // The task has ended; its thread is only returning.
    it->thread.join();
    it = workers_.erase(it);
  }
}

void ThreadTaskRunner::spawn(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  if (stopped_) throw std::runtime_error("the program is closing");
  join_done();
  auto worker = workers_.emplace(workers_.end());
  try {
    // The thread marks itself done under the lock, so it waits for this
    // assignment to finish before it can be joined.
    worker->thread = std::thread([this, worker, task = std::move(task)]() mutable {
      task();
      // Everything the task holds goes before the thread counts as done.
      task = nullptr;
      std::lock_guard done_lock(mutex_);
      worker->done = true;
      task_ended_.notify_all();
    });
  } catch (...) {
    workers_.erase(worker);
    throw;
  }
}

bool ThreadTaskRunner::stop(std::chrono::milliseconds bound) {
  std::unique_lock lock(mutex_);
  stopped_ = true;
  const bool all_ended = task_ended_.wait_for(lock, bound, [this] { return all_done(); });
  join_done();
  return all_ended;
}

}  // namespace sorvanta
