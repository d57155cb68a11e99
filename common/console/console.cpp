/*
 * Keeps the screen as a frame of cells, which the terminal is given at each wait or when present
 * is called. Ordinary writing goes two ways, into the cells and into the terminal's transcript,
 * while rubOut and rewriteLine change the cells alone. Rows wrap and scroll inside the text
 * window. Keys pass through the Esc trap before a screen gets them, except in waitForAnyKey.
 */
#include "common/console/console.h"

#include <algorithm>

#include "common/platform/fatal_error.h"

namespace suite {

// Rows are blanked in the paper of the current colour, so a new colour has to be set before the
// call.
void Console::clear() {
  for (int row = window_.top; row <= window_.bottom; ++row) {
    blankRow(row);
  }
  at({window_.top, 1});
}

Console& Console::at(Position place) {
  if (place.row < window_.top || place.row > window_.bottom || place.column < 1 ||
      place.column > screenColumns) {
    throw FatalError{Error::IllegalFunctionCall};
  }
  frame_.cursor = place;
  // A transcript has no cursor to move, so text from another place starts a new line there.
  if (transcriptInLine_) {
    breakTranscript();
  }
  return *this;
}

void Console::setWindow(RowBand rows) {
  window_ = rows;
  at({rows.top, 1});
}

// At the window's first cell the cursor stays put. Blanking stops at the row's end: from column
// 80, three cells means stepping back to 79 and blanking 79 and 80.
void Console::rubOut(int cells) {
  Position& cursor = frame_.cursor;
  if (cursor.column > 1) {
    --cursor.column;
  } else if (cursor.row > window_.top) {
    cursor = {cursor.row - 1, screenColumns};
  }
  const int last = std::min(cursor.column + cells - 1, screenColumns);
  for (int column = cursor.column; column <= last; ++column) {
    frame_.at({cursor.row, column}) = {' ', colour_};
  }
}

// Only the cells and the cursor go back; colour and window stay. It uses fillCells and nextRow
// because write and endLine would add to the transcript.
void Console::rewriteLine(const Frame& before, std::string_view text) {
  frame_.rows = before.rows;
  frame_.cursor = before.cursor;
  fillCells(text);
  nextRow();
}

Key Console::waitForKey() {
  for (;;) {
    if (const auto key = untrappedKey()) {
      return *key;
    }
    escTrap_.check();
  }
}

Key Console::waitForEntryKey() {
  for (;;) {
    if (const auto key = untrappedKey()) {
      return *key;
    }
  }
}

// Keys typed earlier are dropped first, so that they cannot dismiss the report unread.
void Console::waitForAnyKey() {
  terminal_.discardKeys();
  terminal_.waitForKey(frame_);
}

void Console::write(std::string_view text) {
  fillCells(text);
  terminal_.transcribe(text);
  transcriptInLine_ = transcriptInLine_ || !text.empty();
}

// A column already passed is taken on the next row: from 30, column 21 ends the line and moves on
// 20. The skipped cells keep what they show, while the transcript gets blanks.
void Console::moveToColumn(int column) {
  if (frame_.cursor.column > column) {
    endLine();
  }
  terminal_.transcribe(std::string(column - frame_.cursor.column, ' '));
  frame_.cursor.column = column;
}

void Console::endLine() {
  nextRow();
  breakTranscript();
}

void Console::fillCells(std::string_view text) {
  for (const char glyph : text) {
    // The wrap waits for the next glyph. A text of exactly 80 leaves the cursor at column 81, so
    // ending the line then takes one row, not two.
    if (frame_.cursor.column > screenColumns) {
      nextRow();
    }
    frame_.at(frame_.cursor) = {glyph, colour_};
    ++frame_.cursor.column;
  }
}

void Console::nextRow() {
  frame_.cursor.column = 1;
  if (frame_.cursor.row < window_.bottom) {
    ++frame_.cursor.row;
    return;
  }
  const auto rows = frame_.rows.begin();
  // Rows count from 1 but the array from 0, hence the top - 1. Rows outside the window do not
  // move.
  std::shift_left(rows + window_.top - 1, rows + window_.bottom, 1);
  blankRow(window_.bottom);
}

void Console::blankRow(int row) {
  frame_.rows[row - 1].fill({' ', {.paper = colour_.paper}});
}

void Console::breakTranscript() {
  terminal_.transcribeLineEnd();
  transcriptInLine_ = false;
}

std::optional<Key> Console::untrappedKey() {
  const Key key = terminal_.waitForKey(frame_);
  if (escTrap_.takes(key)) {
    return std::nullopt;
  }
  // Translated only after the trap has looked at the key, so a screen can still receive Esc while
  // the trap is armed.
  return key == Key::ModifiedEsc ? Key::Esc : key;
}

}  // namespace suite
