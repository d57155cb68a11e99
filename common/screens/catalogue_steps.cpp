/*
 * Asks for catalogue entries by number and for names as text. `EntryQuestion` repeats until
 * `entryNamedBy` accepts the number, while `NameQuestion` writes its prompt and advice and leaves
 * the typing to its `NameEntry`.
 */
#include "common/screens/catalogue_steps.h"

#include <cmath>

#include "common/screens/entry_field.h"

namespace suite {

std::optional<int> entryNamedBy(float typed, int count) {
  const float rounded = std::nearbyint(typed);
  // Checked as a float, because `roundToWhole` needs a value that fits an int. 0.5 rounds to 0 and
  // is refused.
  if (rounded >= 1 && rounded <= static_cast<float>(count)) {
    return roundToWhole(typed);
  }
  return std::nullopt;
}

std::optional<int> EntryQuestion::ask(Console& console, int count) const {
  // With no entries, no number could ever end the loop below.
  if (count == 0) {
    askText(console, prompt, EntryKind::WholeLine);
    return std::nullopt;
  }
  for (;;) {
    const float typed = askNumber(console, prompt);
    const std::optional<int> entry = entryNamedBy(typed, count);
    if (entry && (!comparesUnrounded || typed <= static_cast<float>(count))) {
      return entry;
    }
    if (emptyRowBeforeRepeat) {
      console.line();
    }
  }
}

NameEntry boxOnRow(int row, int width, int overhang) {
  return [=](Console& console) {
    return EntryField{}.ask(console, {row, 5}, width, width + overhang);
  };
}

std::string NameQuestion::ask(Console& console) const {
  console.paragraph(prompt);
  console.line(advice);
  return entry(console);
}

UserPath NameQuestion::askInPlaceOf(Console& console, const UserPath& oldPath) const {
  console.line();
  console.paragraph("    Name to be change: ", oldPath);
  return UserPath{ask(console)};
}

}  // namespace suite
