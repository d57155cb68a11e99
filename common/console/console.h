#pragma once

#include <optional>

#include "common/console/colours.h"
#include "common/console/esc_trap.h"
#include "common/console/text_output.h"
#include "common/platform/terminal.h"

namespace suite {

/// A band of rows, both ends included.
struct RowBand {
  int top;
  int bottom;
};

inline constexpr RowBand wholeScreen{1, screenRows};

/// The 80 x 25 screen and the keyboard. Writing only changes cells; the user sees them at the
/// next wait.
class Console final : public TextOutput {
 public:
  explicit Console(Terminal& terminal) : terminal_(terminal) {}

  /// Blanks the text window and puts the cursor at its start.
  void clear();

  /// Moves the cursor, within the text window: `console.at({5, 11}).print(number)`.
  Console& at(Position place);

  Position cursor() const { return frame_.cursor; }

  void setColour(Colour colour) { colour_ = colour; }

  /// A line in `colour`. What follows is in light green, the colour of all ordinary text.
  template <class... Items>
  void lineIn(Colour colour, const Items&... items) {
    setColour(colour);
    line(items...);
    setColour(colour::lightGreen);
  }

  /// The light red heading of a working screen, with an empty line under it.
  template <class... Items>
  void heading(const Items&... items) {
    lineIn(colour::lightRed, items...);
    line();
  }

  void showCursor() { frame_.cursorVisible = true; }
  void hideCursor() { frame_.cursorVisible = false; }
  bool isCursorVisible() const { return frame_.cursorVisible; }

  /// Confines writing, scrolling and clearing to `rows`, and puts the cursor at their start.
  void setWindow(RowBand rows);

  /// Steps back one cell, into the row above if need be, and blanks up to `cells` cells from there
  /// without moving on.
  void rubOut(int cells = 1);

  const Frame& frame() const { return frame_; }

  /// Takes back all that has been written since the screen was `before`, and ends the line with
  /// `text` in its place. The transcript stays as it is.
  void rewriteLine(const Frame& before, std::string_view text = {});

  /// The next key. A trapped Esc acts at once.
  Key waitForKey();

  /// The next key of a typed entry. A trapped Esc is only noted: the entry checks the trap when
  /// Enter has ended it.
  Key waitForEntryKey();

  EscTrap& escTrap() { return escTrap_; }

  /// Lets the user see the screen now, for the waits that are not for a key.
  void present() { terminal_.show(frame_); }

  /// The wait that ends the fatal error report: any key that is pressed from now on.
  void waitForAnyKey();

 private:
  void write(std::string_view text) override;
  void moveToColumn(int column) override;
  void endLine() override;

  void fillCells(std::string_view text);
  void nextRow();
  void blankRow(int row);
  void breakTranscript();
  std::optional<Key> untrappedKey();

  Terminal& terminal_;
  Frame frame_;
  Colour colour_;
  RowBand window_ = wholeScreen;
  EscTrap escTrap_;
  bool transcriptInLine_ = false;
};

}  // namespace suite
