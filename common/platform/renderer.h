#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/platform/frame.h"

namespace suite {

struct TerminalSize {
  int rows = screenRows;
  int columns = screenColumns;

  bool operator==(const TerminalSize&) const = default;
};

/// The rows of `frame` that a terminal of `height` rows shows, from the top. At 24 rows the lowest
/// blank row is left out, else the top one; a still smaller terminal follows the cursor.
std::vector<int> visibleRows(const Frame& frame, int height);

/// Turns frames into terminal output. Nothing else in the suite writes an escape sequence.
class Renderer {
 public:
  /// The output that changes what the terminal shows into `frame`.
  std::string update(const Frame& frame, TerminalSize size);

  /// Makes the next update repaint everything.
  void forget() { shown_.clear(); }

  /// The output that gives the terminal back, with the cursor on a fresh line under the text.
  std::string leave();

 private:
  void startAfresh(TerminalSize size);
  void paint(Position place, const Cell& cell);
  void placeCursor(Position place, bool visible);
  void moveTo(Position place);

  std::string out_;
  TerminalSize size_;
  std::vector<CellRow> shown_;
  int cursorRow_ = 1;
  std::optional<Position> pen_;
  std::optional<Colour> penColour_;
  std::optional<bool> cursorVisible_;
};

}  // namespace suite
