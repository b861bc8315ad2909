#pragma once

#include <chrono>

namespace sorvanta {

// The time source of flows that wait between requests. Production uses the
// monotonic clock and really sleeps; tests substitute a clock that advances
// when asked to sleep, so a minute-long flow runs in no time.
class WaitClock {
 public:
  virtual ~WaitClock() = default;
  virtual std::chrono::steady_clock::time_point now() = 0;
  virtual void sleep_for(std::chrono::milliseconds duration) = 0;
};

// The real clock: steady_clock and a blocking sleep of the calling task thread.
WaitClock& system_wait_clock();

}  // namespace sorvanta
