#pragma once

namespace sorvanta {

// Builds the application and runs the event loop; answers the process exit code.
int run();

}  // namespace sorvanta
