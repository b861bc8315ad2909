#include "app/dispatcher.h"
#include "platform/run.h"

int main() { return sorvanta::run(sorvanta::dispatch_command); }
