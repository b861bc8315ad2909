#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace sorvanta {

// Runs work on the GTK main loop, from any thread, strictly in the order it
// was posted: a channel message posted before a command's answer reaches the
// page before it.
class MainLoopQueue {
 public:
  void post(std::function<void()> work);

 private:
  static int drain(void* self);

  std::mutex mutex_;
  std::deque<std::function<void()>> queue_;
  bool scheduled_ = false;
};

}  // namespace sorvanta
