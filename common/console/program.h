#pragma once

#include <functional>
#include <string_view>

#include "common/console/console.h"
#include "common/console/printer.h"
#include "common/platform/disk.h"

namespace suite {

/// What a program works with.
struct Machine {
  Console& console;
  Printer& printer;
  Disk& disk;
};

struct Program {
  /// The name in the fatal error report.
  std::string_view module;
  /// Everything from the first screen to the last.
  std::function<void(Machine)> run;
};

/// Runs `program` in the user's terminal and the current directory. Returns the exit status.
int runProgram(const Program& program);

/// Runs it on the given devices. An error ends it with the fatal error report and status 1.
int runProgram(const Program& program, Terminal& terminal, PrinterPort& port, Disk& disk);

}  // namespace suite
