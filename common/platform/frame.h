#pragma once

#include <array>
#include <cstdint>

namespace suite {

inline constexpr int screenRows = 25;
inline constexpr int screenColumns = 80;

/// The PC's text palette, in the PC's order.
enum class Hue : std::uint8_t {
  Black,
  Blue,
  Green,
  Cyan,
  Red,
  Magenta,
  Brown,
  LightGrey,
  DarkGrey,
  LightBlue,
  LightGreen,
  LightCyan,
  LightRed,
  LightMagenta,
  Yellow,
  White,
};

struct Colour {
  Hue ink = Hue::LightGrey;
  Hue paper = Hue::Black;
  bool blinks = false;

  bool operator==(const Colour&) const = default;
};

/// A place on the screen. Rows and columns count from 1.
struct Position {
  int row = 1;
  int column = 1;

  bool operator==(const Position&) const = default;
};

struct Cell {
  char glyph = ' ';
  Colour colour;

  bool operator==(const Cell&) const = default;
};

using CellRow = std::array<Cell, screenColumns>;

/// The whole screen as a plain value.
struct Frame {
  std::array<CellRow, screenRows> rows;
  /// After column 80 is written the cursor stands in column 81, until the next character wraps.
  Position cursor;
  bool cursorVisible = true;

  Cell& at(Position place) { return rows[place.row - 1][place.column - 1]; }
  const Cell& at(Position place) const { return rows[place.row - 1][place.column - 1]; }
};

}  // namespace suite
