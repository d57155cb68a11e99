/*
 * Draws a lettered menu in a box and turns key presses into the index of the chosen item.
 * chooseIndex draws everything once, then asks moveHighlight where each key leads and redraws only
 * the two items that change. Enter ends the loop, and the screen is cleared for whatever comes
 * next.
 */
#include "common/screens/option_bar.h"

#include "common/platform/code_page.h"
#include "common/records/text.h"

namespace suite {
namespace {

// Takes the left edge, the filling and the right edge as three characters. After 22 blanks the
// edges fall in columns 23 and 59.
void drawBoxRow(Console& console, int row, std::u32string_view leftMiddleRight) {
  console.at({row, 1}).line(Blanks{22}, glyph(leftMiddleRight[0]),
                            Repeat{35, glyph(leftMiddleRight[1])}, glyph(leftMiddleRight[2]));
}

void drawMenuBox(Console& console, const OptionBar& bar) {
  const auto [top, bottom] = bar.boxRows;
  console.setColour(colour::lightGreen);
  drawBoxRow(console, top, U"╒═╕");
  for (int row = top + 1; row < bottom; ++row) {
    // The second row below the top is the divider under the heading: for a box from row 7 it is
    // row 9.
    drawBoxRow(console, row, row == top + 2 ? U"├─┤" : U"│ │");
  }
  drawBoxRow(console, bottom, U"╘═╛");
  console.at(bar.headingAt).lineIn(colour::lightMagenta, bar.heading);
  if (bar.hintRow) {
    console.at({*bar.hintRow, 1})
        .line("Select with ", glyph(U'↑'), " ", glyph(U'↓'), " keys - press Enter");
  }
}

void drawMenuItem(Console& console, const OptionBar& bar, int index, bool highlighted) {
  console.at({bar.firstItemAt.row + index, bar.firstItemAt.column});
  console.setColour(highlighted ? colour::yellowOnRed : colour::white);
  console.print(static_cast<char>('A' + index));
  // The letter and three blanks use up four cells, so an itemWidth of 19 leaves 15 for the text.
  console.lineIn(highlighted ? colour::yellowOnRed : colour::lightGreen, Blanks{3},
                 fitted(bar.items[index], bar.itemWidth - 4));
}

int moveHighlight(int current, int count, Key key) {
  if (key == Key::Down) {
    return (current + 1) % count;
  }
  if (key == Key::Up) {
    // Adding `count` first keeps the remainder from going negative: with 3 items, Up from 0 gives
    // 2.
    return (current + count - 1) % count;
  }
  // A key without a character counts as a blank, which lies below 'A' and so leaves the highlight
  // where it is. With 3 items, 'c' gives 2 and 'd' changes nothing.
  const int lettered = toUpper(characterOf(key).value_or(' ')) - 'A';
  return lettered >= 0 && lettered < count ? lettered : current;
}

}  // namespace

int OptionBar::chooseIndex(Console& console) const {
  const int count = static_cast<int>(items.size());
  int current = 0;
  drawMenuBox(console, *this);
  console.hideCursor();
  for (int index = 0; index < count; ++index) {
    drawMenuItem(console, *this, index, index == current);
  }
  for (Key key{}; (key = console.waitForKey()) != Key::Enter;) {
    if (const int next = moveHighlight(current, count, key); next != current) {
      drawMenuItem(console, *this, current, false);
      drawMenuItem(console, *this, next, true);
      current = next;
    }
  }
  console.clear();
  return current;
}

void showMenuTitle(Console& console, int column, std::string_view title) {
  console.clear();
  console.lineIn(colour::yellow, Column{column}, title);
}

void DatabaseHeader::show(Console& console, std::string_view path, int count) const {
  console.paragraph(pathLabel, path);
  console.paragraph(countLabel, count);
}

}  // namespace suite
