#include "app/run.h"

namespace sorvanta {

int run() { return 0; }

}  // namespace sorvanta
