/*
 * Collects typed text key by key and echoes it inside a coloured box. The box is painted first,
 * lineEdit then gathers characters up to the first Enter, and the colour and cursor are put right
 * before the second Enter is awaited.
 */
#include "common/screens/entry_field.h"

namespace suite {

std::string lineEdit(Console& console, int maxLength) {
  std::string text;
  for (Key key{}; (key = console.waitForKey()) != Key::Enter;) {
    if (key == Key::Backspace && !text.empty()) {
      text.pop_back();
      console.rubOut(2);
    } else if (key >= keyOf(' ') && key <= keyOf('~') && std::ssize(text) < maxLength) {
      text += *characterOf(key);
      console.print(text.back());
    }
  }
  return text;
}

std::string EntryField::ask(Console& console, Position at, int width, int maxLength) const {
  console.setColour(colour::blackOnWhite);
  console.at(at).line(Blanks{width});
  // Printing the blanks has moved the cursor, so it goes back to the start of the box.
  console.at(at).showCursor();
  std::string text = lineEdit(console, maxLength);
  console.setColour(colourAfter);
  if (hidesCursor) {
    console.hideCursor();
  }
  waitForSecondEnter(console, secondEnter);
  return text;
}

}  // namespace suite
