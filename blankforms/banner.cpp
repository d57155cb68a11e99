/*
 * Prints the publisher's lines and the title from the cursor's row, so each screen first places
 * the cursor and chooses the title's column.
 */
#include "blankforms/screens.h"
#include "common/platform/code_page.h"
#include "common/screens/title_screen.h"

namespace suite::vyk {

void showPublisherLines(Console& console) {
  console.lineIn(colour::lightCyan, Column{7}, publisherLine);
  console.line();
  console.lineIn(colour::lightCyan, Column{28}, versionLine);
}

void showTitle(Console& console, Column column) {
  console.heading(column, "YARVENIK");
  console.lineIn(colour::lightRed, column, Repeat{15, glyph(U'▀')});
}

}  // namespace suite::vyk
