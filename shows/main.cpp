/*
 * Runs the shows program and hands its result back as the exit status.
 */
#include "shows/program.h"

int main() {
  return suite::runProgram(suite::plq::program());
}
