#pragma once

#include <optional>
#include <string_view>

#include "common/console/console.h"

namespace suite {

/// Waits for one of the lower-case `letters`, in either case, and ignores every other key.
char keyAnswer(Console& console, std::string_view letters);

/// Writes `prompt` as a line first. The cursor waits under it, or at `cursorAt`.
char keyAnswer(Console& console, std::string_view prompt, std::string_view letters,
               std::optional<Position> cursorAt = {});

/// A `keyAnswer` of Y or N.
bool askYesOrNo(Console& console, std::string_view prompt, std::optional<Position> cursorAt = {});

/// The question that ends a search or a printout. `Screen` is the program's list of its screens.
template <class Screen>
Screen askOptionsOrExit(Console& console,
                        std::string_view prompt = "Return to Options or Exit (O or E) ") {
  return keyAnswer(console, prompt, "oe") == 'e' ? Screen::Exit : Screen::Options;
}

/// "Are you sure". After Y the screen is cleared, and the caller ends the program.
bool exitConfirmation(Console& console);

}  // namespace suite
