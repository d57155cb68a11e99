#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/console/console.h"

namespace suite {

inline constexpr std::string_view publisherLine =
    "Registers, records and certificates for breeders of pedigree animals";
inline constexpr std::string_view versionLine = "Breeders' Suite, version 1";

/// One row of a title block.
struct TitleText {
  Position at;
  Colour colour;
  std::string text;
};

/// Clears the screen and draws the double-line frame around rows 1 to 23.
void drawTitleFrame(Console& console);

/// The publisher and version lines, in rows 3 and 5.
void drawPublisherLines(Console& console);

/// Draws `block`, and leaves light green set for the start prompt.
void drawTitleBlock(Console& console, const std::vector<TitleText>& block);

/// A program's first screen, but for its prompt: the frame, the publisher lines and `block`.
void drawTitleScreen(Console& console, const std::vector<TitleText>& block);

}  // namespace suite
