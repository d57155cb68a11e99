/*
 * Shows a table of lines on a fixed page and moves through it by key. manualPager writes the
 * status line in a window of its own, narrows the window to the page and then loops: topLineAfter
 * works out the new top line, and showPage redraws when it differs.
 */
#include "reader/pager.h"

#include <algorithm>

#include "common/platform/code_page.h"
#include "common/records/text.h"

namespace suite::reader {
namespace {

constexpr int pageRows = 23;

void showStatusLine(Console& console, Colour statusColour) {
  console.setWindow({25, 25});
  console.setColour(statusColour);
  console.at({25, 7}).print("Text Control:-  ", glyphs(U"↑ ↓"), " Pgup Pgdn Home End ", Blanks{4},
                            "Exit: Esc");
  console.setColour(colour::lightGreen);
}

void showPage(Console& console, const LineTable& lines, int topLine) {
  for (int row = 1; row <= pageRows; ++row) {
    const int index = topLine + row - 2;
    // Rows past the end of the table are padded with blanks too, which wipes what the page before
    // left there.
    console.at({row, 1}).print(
        fitted(index < std::ssize(lines) ? lines[index] : "", screenColumns));
  }
}

int topLineAfter(Key key, int topLine, int lineCount) {
  const bool pageLiesBelow = topLine < lineCount - pageRows;
  switch (key) {
    case Key::Up:
      return std::max(topLine - 1, 1);
    case Key::Down:
      return std::min(topLine + 1, lineCount);
    case Key::PageUp:
      return std::max(topLine - pageRows, 1);
    case Key::PageDown:
      return pageLiesBelow ? topLine + pageRows : topLine;
    case Key::Home:
      return 1;
    case Key::End:
      return pageLiesBelow ? lineCount - pageRows + 1 : topLine;
    default:
      return topLine;
  }
}

}  // namespace

void manualPager(Console& console, const LineTable& lines, Colour statusColour) {
  showStatusLine(console, statusColour);
  console.setWindow({1, pageRows});
  int topLine = 1;
  showPage(console, lines, topLine);
  for (Key key{}; (key = console.waitForKey()) != Key::Esc;) {
    if (const int next = topLineAfter(key, topLine, static_cast<int>(lines.size()));
        next != topLine) {
      topLine = next;
      showPage(console, lines, topLine);
    }
  }
}

}  // namespace suite::reader
