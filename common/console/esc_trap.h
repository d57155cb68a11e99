#pragma once

#include "common/platform/key.h"

namespace suite {

/// Thrown by a wait for keys when the trap acts. The program's main loop catches it.
struct EscPressed {};

/// Lets Esc abandon whatever screen is under way. Presses are met where keys are read, so they
/// act in the order typed, and never between the bytes of a record or a printed line.
class EscTrap {
 public:
  /// The next press acts. Once it has, later ones are swallowed until the trap is armed again.
  void arm() { state_ = State::Armed; }

  /// Whether `key` is the trap's. Such a key reaches no screen.
  bool takes(Key key) {
    if (key != Key::Esc || state_ == State::Off) {
      return false;
    }
    if (state_ == State::Armed) {
      state_ = State::Pressed;
    }
    return true;
  }

  /// Throws `EscPressed` if a press has been taken and has yet to act.
  void check() {
    if (state_ == State::Pressed) {
      state_ = State::Suspended;
      throw EscPressed{};
    }
  }

 private:
  enum class State { Off, Armed, Pressed, Suspended };
  State state_ = State::Off;
};

}  // namespace suite
