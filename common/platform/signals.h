#pragma once

#include <chrono>
#include <optional>

namespace suite {

/// Thrown by a wait when the terminal has gone or the program is told to stop. There is nobody to
/// report to: the program unwinds and ends.
struct Hangup {
  int exitStatus = 1;
};

/// From here on signals are only noted, and acted on at the next wait. So none can stop a program
/// between the bytes of a record, or leave the terminal in raw mode.
void deferSignals();

/// Whether a signal has asked the program to end.
bool isToldToStop();
void throwIfToldToStop();

/// Whether the terminal was resized, or the program resumed, since this was last asked.
bool takeRepaintRequest();

enum class Wakening { Input, TimeOut, Signal };

/// Sleeps until `descriptor` can be read, `limit` has passed or a signal has been noted.
Wakening waitForInput(int descriptor, std::optional<std::chrono::milliseconds> limit);

}  // namespace suite
