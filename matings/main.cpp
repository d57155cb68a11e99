/*
 * Starts the matings program and returns the result of runProgram() as exit code.
 */
#include "matings/program.h"

int main() {
  return suite::runProgram(suite::ksmy::program());
}
