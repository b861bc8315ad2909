#include "platform/main_loop_queue.h"

#include <glib.h>

namespace sorvanta {

void MainLoopQueue::post(std::function<void()> work) {
  bool schedule = false;
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
    schedule = !scheduled_;
    scheduled_ = true;
  }
  // Always an idle source of the default context, never a direct call: the
  // work runs on whichever thread iterates the main loop, even when the loop
  // is not running at the moment of posting.
  if (schedule) g_idle_add_full(G_PRIORITY_DEFAULT, &MainLoopQueue::drain, this, nullptr);
}

int MainLoopQueue::drain(void* self) {
  auto* queue = static_cast<MainLoopQueue*>(self);
  for (;;) {
    std::function<void()> work;
    {
      std::lock_guard lock(queue->mutex_);
      if (queue->queue_.empty()) {
        queue->scheduled_ = false;
        return G_SOURCE_REMOVE;
      }
      work = std::move(queue->queue_.front());
      queue->queue_.pop_front();
    }
    work();
  }
}

}  // namespace sorvanta
