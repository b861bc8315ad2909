#pragma once

#include <functional>

namespace sorvanta {

// Runs command tasks off the main thread. Tasks are mostly blocking network
// work, so a slow one must never hold up another.
class TaskRunner {
 public:
  virtual ~TaskRunner() = default;
  virtual void spawn(std::function<void()> task) = 0;
};

// One detached thread per task: any number of tasks may wait on the network at once.
class ThreadTaskRunner final : public TaskRunner {
 public:
  void spawn(std::function<void()> task) override;
};

}  // namespace sorvanta
