#include "reader/program.h"

// This file is compiled once for each reader, with DELIVERABLE as its name.
int main() {
  return suite::runProgram(suite::reader::program(DELIVERABLE));
}
