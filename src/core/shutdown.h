#pragma once

#include <chrono>

namespace sorvanta {

// Process-wide: the program is ending. From then on transfers in flight
// abort at their next progress check, pauses end early and no new command
// task starts, so the command threads finish before the libraries they use
// are torn down.
void request_shutdown();
bool shutdown_requested();

// Sleeps for `duration`, or less when shutdown is requested meanwhile.
void pause_unless_shutdown(std::chrono::milliseconds duration);

}  // namespace sorvanta
