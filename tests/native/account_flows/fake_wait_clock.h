#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "account/wait_clock.h"

namespace sorvanta {

// A clock that only moves when a flow sleeps on it: by the time asked, or by
// a fixed step when one is set.
class FakeWaitClock final : public WaitClock {
 public:
  FakeWaitClock() = default;
  explicit FakeWaitClock(std::chrono::milliseconds step) : step_(step) {}

  std::chrono::steady_clock::time_point now() override { return start_ + elapsed_; }
  void sleep_for(std::chrono::milliseconds duration) override {
    sleeps_.push_back(duration);
    elapsed_ += step_.count() > 0 ? step_ : duration;
    if (on_sleep) on_sleep(sleeps_.size());
  }
  const std::vector<std::chrono::milliseconds>& sleeps() const { return sleeps_; }
  std::chrono::milliseconds elapsed() const { return elapsed_; }

  // Runs after each sleep with the number of sleeps so far.
  std::function<void(std::size_t)> on_sleep;

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::milliseconds step_{0};
  std::chrono::milliseconds elapsed_{0};
  std::vector<std::chrono::milliseconds> sleeps_;
};

}  // namespace sorvanta
