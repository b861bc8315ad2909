#include "core/task_runner.h"

#include <thread>

namespace sorvanta {

void ThreadTaskRunner::spawn(std::function<void()> task) { std::thread(std::move(task)).detach(); }

}  // namespace sorvanta
