#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "common/console/console.h"
#include "common/records/record_number.h"

// The typed numbers that address records or go into them. Whatever is typed, the answer is safe to
// use: the rest gets "Redo from start".

namespace suite {

/// A number for the `Int16Field` that a form has at `at`, rounded.
int askWholeNumber(Console& console, Position at);

/// Whether `number` may be taken for a record of a file that holds `count`, or for an end of a
/// range. It may lie beyond the count, but not so far that a list would never end.
bool isWithinReach(float number, int count);

/// A record to show or print; beyond `count` that is the ZeroRecord. Nothing for 0 or Enter alone,
/// which go back to the menu.
std::optional<RecordNumber> askRecord(Console& console, std::string_view prompt, int count);

/// The same for a record that must exist, as one that is to be changed must.
std::optional<RecordNumber> askExistingRecord(Console& console, std::string_view prompt, int count);

/// Puts the question `ask`, whose prompt is `prompt`, on a screen whose form follows at fixed rows.
/// `drawHead` draws the screen down to the prompt, and does so again if refused answers have pushed
/// into the form's rows.
template <class Ask>
auto askAboveForm(Console& console, const std::function<void()>& drawHead, std::string_view prompt,
                  Ask ask) {
  drawHead();
  const int promptRow = console.cursor().row;
  const auto number = ask();
  if (number && console.cursor().row != promptRow + 1) {
    drawHead();
    console.line(prompt, numberText(RecordNumber{*number}.asTyped()).substr(1));
  }
  return number;
}

/// `askExistingRecord` above a form.
std::optional<RecordNumber> askRecordAboveForm(Console& console,
                                               const std::function<void()>& drawHead,
                                               std::string_view prompt, int count);

/// The two ends of a range, with an empty row between them. It starts at 1 at the earliest.
RecordRange askRange(Console& console, std::string_view firstPrompt, std::string_view lastPrompt,
                     int count);

}  // namespace suite
