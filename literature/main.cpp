/*
 * Runs the literature program and returns the runner's result as exit status.
 */
#include "literature/program.h"

int main() {
  return suite::runProgram(suite::cva::program());
}
