/*
 * Starts the inbreeding calculator by handing its description to the shared runner.
 */
#include "inbreeding/program.h"

int main() {
  return suite::runProgram(suite::qml::program());
}
