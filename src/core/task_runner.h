#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace sorvanta {

// Runs command tasks off the main thread. Tasks are mostly blocking network
// work, so a slow one must never hold up another.
class TaskRunner {
 public:
  virtual ~TaskRunner() = default;
  // Throws when no task can be started (no thread to be had, or stopped).
  virtual void spawn(std::function<void()> task) = 0;
};

// One thread per running task: any number of tasks may wait on the network at
// once. A thread whose task ended waits for the next one, a few at a time, so
// a run of requests does not start a thread each, and each request's memory
// comes from an allocator arena that was used before, not from fresh pages.
// Every thread is joined, so the program can wait for its tasks at exit.
class ThreadTaskRunner final : public TaskRunner {
 public:
  // Threads kept waiting for a task after theirs ended; more end at once.
  static constexpr std::size_t kIdleThreads = 4;

  ThreadTaskRunner() = default;
  ThreadTaskRunner(const ThreadTaskRunner&) = delete;
  ThreadTaskRunner& operator=(const ThreadTaskRunner&) = delete;
  // Waits for the tasks still running.
  ~ThreadTaskRunner() override;

  void spawn(std::function<void()> task) override;

  // Starts no task from now on and waits up to `bound` for the running ones
  // to end. True when every task has ended and its thread is joined.
  bool stop(std::chrono::milliseconds bound);

 private:
  struct Worker {
    std::thread thread;
    std::function<void()> task;
    std::condition_variable task_given;
    bool idle = false;
    bool done = false;
  };
  void work(Worker& worker);
  // All three with the lock held.
  bool all_done() const;
  // Joins the threads that have ended.
  void join_done();
  // Tells the waiting threads to end.
  void end_idle();

  std::mutex mutex_;
  std::condition_variable task_ended_;
  std::list<Worker> workers_;
  std::size_t idle_ = 0;
  bool stopped_ = false;
};

}  // namespace sorvanta
