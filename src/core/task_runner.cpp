#include "core/task_runner.h"

#include <stdexcept>

namespace sorvanta {

ThreadTaskRunner::~ThreadTaskRunner() {
  std::unique_lock lock(mutex_);
  stopped_ = true;
  end_idle();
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
    // The thread has nothing left to run; it is only returning.
    it->thread.join();
    it = workers_.erase(it);
  }
}

void ThreadTaskRunner::end_idle() {
  for (Worker& worker : workers_) {
    if (worker.idle) worker.task_given.notify_one();
  }
}

void ThreadTaskRunner::work(Worker& worker) {
  std::unique_lock lock(mutex_);
  while (worker.task) {
    std::function<void()> task = std::move(worker.task);
    worker.task = nullptr;
    lock.unlock();
    task();
    // Everything the task holds goes before its thread counts as free.
    task = nullptr;
    lock.lock();
    if (stopped_ || idle_ >= kIdleThreads) break;
    worker.idle = true;
    ++idle_;
    worker.task_given.wait(lock, [&] { return worker.task || stopped_; });
    worker.idle = false;
    --idle_;
  }
  worker.done = true;
  task_ended_.notify_all();
}

void ThreadTaskRunner::spawn(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  if (stopped_) throw std::runtime_error("the program is closing");
  join_done();
  for (Worker& worker : workers_) {
    if (!worker.idle || worker.task) continue;
    worker.task = std::move(task);
    worker.task_given.notify_one();
    return;
  }
  auto worker = workers_.emplace(workers_.end());
  worker->task = std::move(task);
  try {
    // The thread takes the lock first, so it waits for this assignment to
    // finish before it can be joined.
    worker->thread = std::thread([this, &worker = *worker] { work(worker); });
  } catch (...) {
    workers_.erase(worker);
    throw;
  }
}

bool ThreadTaskRunner::stop(std::chrono::milliseconds bound) {
  std::unique_lock lock(mutex_);
  stopped_ = true;
  end_idle();
  const bool all_ended = task_ended_.wait_for(lock, bound, [this] { return all_done(); });
  join_done();
  return all_ended;
}

}  // namespace sorvanta
