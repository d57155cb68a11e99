/*
 * Starts the register and returns the shared runner's result as exit code.
 */
#include "register/program.h"

int main() {
  return suite::runProgram(suite::dvcs::program());
}
