/*
 * Passes the program's description to runProgram and returns its result as the exit status.
 */
#include "certificates/program.h"

int main() {
  return suite::runProgram(suite::zbl::program());
}
