/*
 * Gives names to the ink, paper and blinking that screens pass to the console, so that a colour
 * can be changed in one place for all its users.
 */
#pragma once

#include "common/platform/frame.h"

/// The colours that the suite writes in. All are on black unless they say otherwise.
namespace suite::colour {

inline constexpr Colour red{Hue::Red};
inline constexpr Colour lightGrey{Hue::LightGrey};
inline constexpr Colour lightBlue{Hue::LightBlue};
inline constexpr Colour lightGreen{Hue::LightGreen};
inline constexpr Colour lightCyan{Hue::LightCyan};
inline constexpr Colour lightRed{Hue::LightRed};
inline constexpr Colour lightMagenta{Hue::LightMagenta};
inline constexpr Colour yellow{Hue::Yellow};
inline constexpr Colour white{Hue::White};
inline constexpr Colour blinkingGreen{.ink = Hue::LightGreen, .blinks = true};
inline constexpr Colour blinkingYellow{.ink = Hue::Yellow, .blinks = true};
// From here on the second hue is the paper, which Console also uses for the rows it blanks.
inline constexpr Colour yellowOnRed{Hue::Yellow, Hue::Red};
// The paper is Hue::LightGrey, not the Hue::White of the ink called white.
inline constexpr Colour blackOnWhite{Hue::Black, Hue::LightGrey};
inline constexpr Colour blackOnLightGreen{Hue::Black, Hue::LightGreen};

}  // namespace suite::colour
