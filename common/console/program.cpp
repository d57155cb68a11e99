/*
 * Sets up the console, printer and disk, runs one program on them and turns the way it ended into
 * an exit status. A fatal error comes back from runToEnd as a value, is reported on the console
 * and gives a failure status. A Hangup skips the report and brings its own status.
 */
#include "common/console/program.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>

#include "common/platform/fatal_error.h"
#include "common/platform/signals.h"

namespace suite {
namespace {

constexpr int moduleWidth = 8;

/// The error that ended the program, if one did. Its files are closed by now either way.
std::optional<FatalError> runToEnd(const Program& program, Machine machine) {
  // Other exceptions, Hangup among them, pass through to runProgram.
  try {
    program.run(machine);
    return std::nullopt;
  } catch (const FatalError& error) {
    return error;
  } catch (const std::bad_alloc&) {
    return FatalError{Error::OutOfMemory};
  }
}

void report(Console& console, const FatalError& error, std::string_view module) {
  console.line();
  // Pads the module to eight columns, so "ZBL" is followed by five blanks. A name must not be
  // longer than eight.
  console.line(error.what(), " in module ", module,
               Blanks{moduleWidth - static_cast<int>(module.size())}, " at address ",
               error.address());
}

void waitUntilRead(Console& console) {
  console.line();
  console.print("Hit any key to return to system");
  try {
    console.waitForAnyKey();
  } catch (const FatalError&) {
    // The keys came from a file, and it is at its end.
  }
  console.line();
}

}  // namespace

int runProgram(const Program& program) {
  const std::unique_ptr<Terminal> terminal = openTerminal();
  // Without a terminal there is no console to report on, so the message goes to stderr.
  if (!terminal) {
    std::fputs("Error during run-time initialization\n", stderr);
    return EXIT_FAILURE;
  }
  SystemCalls calls;
  Disk disk{calls, "."};
  PrinterPort port{"."};
  return runProgram(program, *terminal, port, disk);
}

int runProgram(const Program& program, Terminal& terminal, PrinterPort& port, Disk& disk) {
  Console console{terminal};
  Printer printer{port, console};
  // The report and the wait are inside the try as well, so a Hangup during them also ends with its
  // own status.
  try {
    const std::optional<FatalError> error = runToEnd(program, {console, printer, disk});
    if (error) {
      report(console, *error, program.module);
      if (!terminal.isRedirected()) {
        waitUntilRead(console);
      }
    }
    // Writing only changes cells, so the last lines would stay unseen without this.
    console.present();
    return error ? EXIT_FAILURE : EXIT_SUCCESS;
  } catch (const Hangup& hangup) {
    return hangup.exitStatus;
  }
}

}  // namespace suite
