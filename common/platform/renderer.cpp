#include "common/platform/renderer.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "common/platform/code_page.h"

namespace suite {
namespace {

/// Wrapping off, an underline cursor, and a cleared black screen.
constexpr std::string_view takeOver = "\x1b[?7l\x1b[3 q\x1b[0;37;40m\x1b[2J";
/// The terminal's own colours, wrapping and cursor.
constexpr std::string_view handBack = "\x1b[0m\x1b[?7h\x1b[0 q\x1b[?25h";
constexpr std::string_view eraseBelow = "\x1b[J";

/// A blank shows only its background, so all blanks on one background count as the same. Their ink
/// must still stand out from it: some terminals draw the cursor in the ink of its cell.
Cell appearance(const Cell& cell) {
  if (cell.glyph == ' ' || cell.glyph == '\0') {
    const Hue paper = cell.colour.paper;
    return {' ', {paper == Hue::LightGrey ? Hue::Black : Hue::LightGrey, paper}};
  }
  return cell;
}

bool isBlank(const CellRow& row) {
  return std::ranges::all_of(row, [](const Cell& cell) { return appearance(cell) == Cell{}; });
}

/// The PC has blue in the lowest bit and red in the third; ANSI has them the other way round.
int ansiCode(Hue hue, int base) {
  constexpr int ansiOrder[] = {0, 4, 2, 6, 1, 5, 3, 7};
  const int index = static_cast<int>(hue);
  return base + ansiOrder[index % 8] + (index >= 8 ? 60 : 0);
}

std::string selectColour(Colour colour) {
  return std::string(colour.blinks ? "\x1b[0;5;" : "\x1b[0;") +
         std::to_string(ansiCode(colour.ink, 30)) + ';' +
         std::to_string(ansiCode(colour.paper, 40)) + 'm';
}

int rowToLeaveOut(const Frame& frame) {
  for (int row = screenRows; row >= 1; --row) {
    if (row != frame.cursor.row && isBlank(frame.rows[row - 1])) {
      return row;
    }
  }
  return frame.cursor.row == 1 ? 2 : 1;
}

int placeOf(int row, const std::vector<int>& rows) {
  return static_cast<int>(std::ranges::find(rows, row) - rows.begin()) + 1;
}

}  // namespace

std::vector<int> visibleRows(const Frame& frame, int height) {
  std::vector<int> rows(screenRows);
  std::iota(rows.begin(), rows.end(), 1);
  if (height < screenRows) {
    std::erase(rows, rowToLeaveOut(frame));
    const int scrolledOff = std::max(0, placeOf(frame.cursor.row, rows) - height);
    rows.erase(rows.begin(), rows.begin() + scrolledOff);
    rows.resize(height);
  }
  return rows;
}

std::string Renderer::update(const Frame& frame, TerminalSize size) {
  const std::vector<int> rows = visibleRows(frame, size.rows);
  const int width = std::min(size.columns, screenColumns);
  const bool repaint = shown_.empty() || size != size_;
  if (repaint) {
    startAfresh(size);
    shown_.resize(rows.size());
  }
  for (int row = 1; row <= std::ssize(rows); ++row) {
    for (int column = 1; column <= width; ++column) {
      const Cell cell = appearance(frame.at({rows[row - 1], column}));
      // A repaint writes the blanks too: not every terminal clears in the chosen background.
      if (std::exchange(shown_[row - 1][column - 1], cell) != cell || repaint) {
        paint({row, column}, cell);
      }
    }
  }
  placeCursor({placeOf(frame.cursor.row, rows), std::min(frame.cursor.column, width)},
              frame.cursorVisible);
  return std::exchange(out_, {});
}

std::string Renderer::leave() {
  if (shown_.empty()) {
    return {};
  }
  int lastUsed = static_cast<int>(shown_.size());
  while (lastUsed >= cursorRow_ && isBlank(shown_[lastUsed - 1])) {
    --lastUsed;
  }
  out_ += handBack;
  moveTo({std::max(lastUsed, 1), 1});
  if (lastUsed > 0) {
    out_ += "\r\n";
  }
  out_ += eraseBelow;
  forget();
  return std::exchange(out_, {});
}

void Renderer::startAfresh(TerminalSize size) {
  out_ += takeOver;
  size_ = size;
  shown_.clear();
  pen_.reset();
  penColour_.reset();
  cursorVisible_.reset();
}

void Renderer::paint(Position place, const Cell& cell) {
  moveTo(place);
  const bool penWillDo = penColour_ && appearance({cell.glyph, *penColour_}) == cell;
  if (!penWillDo) {
    out_ += selectColour(cell.colour);
    penColour_ = cell.colour;
  }
  appendUtf8(out_, cell.glyph);
  if (++pen_->column > size_.columns) {
    pen_.reset();
  }
}

void Renderer::placeCursor(Position place, bool visible) {
  cursorRow_ = place.row;
  if (visible) {
    moveTo(place);
  }
  if (std::exchange(cursorVisible_, visible) != visible) {
    out_ += visible ? "\x1b[?25h" : "\x1b[?25l";
  }
}

void Renderer::moveTo(Position place) {
  if (pen_ == place) {
    return;
  }
  out_ += "\x1b[";
  if (pen_ && pen_->row == place.row && pen_->column < place.column) {
    out_ += std::to_string(place.column - pen_->column) + 'C';
  } else {
    out_ += std::to_string(place.row) + ';' + std::to_string(place.column) + 'H';
  }
  pen_ = place;
}

}  // namespace suite
