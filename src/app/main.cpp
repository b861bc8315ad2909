#include "app/run.h"

int main() { return sorvanta::run(); }
