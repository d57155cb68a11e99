/*
 * Asks for numbers and lets through only those that can serve as a record number, an end of a
 * range or a 16-bit field. Each question hands its own test to askNumber. The single-record
 * questions share askRecordUpTo and differ only in the highest number they allow.
 */
#include "common/screens/number_questions.h"

#include <algorithm>
#include <cmath>

#include "common/console/typed_entry.h"

namespace suite {
namespace {

std::optional<RecordNumber> askRecordUpTo(Console& console, std::string_view prompt, int highest) {
  // The number is rounded before it is compared: with `highest` 12, a typed 12.4 passes and 12.6
  // is refused.
  const RecordNumber number{askNumber(console, prompt, [highest](float typed) {
    return typed >= 0 && std::nearbyint(typed) <= static_cast<float>(highest);
  })};
  return number.whole() == 0 ? std::nullopt : std::optional{number};
}

// The limit is never below largestInt16: a count of 500 still allows numbers up to it, and only a
// larger count raises it.
int reach(int count) {
  return std::max(count, largestInt16);
}

}  // namespace

int askWholeNumber(Console& console, Position at) {
  FormEntry entry{console, at, Int16Field::width};
  const int number = roundToWhole(entry.askNumber(fitsInt16));
  entry.settle(std::to_string(number));
  return number;
}

bool isWithinReach(float number, int count) {
  return number >= smallestInt16 && number <= static_cast<float>(reach(count));
}

std::optional<RecordNumber> askRecord(Console& console, std::string_view prompt, int count) {
  return askRecordUpTo(console, prompt, reach(count));
}

std::optional<RecordNumber> askExistingRecord(Console& console, std::string_view prompt,
                                              int count) {
  return askRecordUpTo(console, prompt, count);
}

std::optional<RecordNumber> askRecordAboveForm(Console& console,
                                               const std::function<void()>& drawHead,
                                               std::string_view prompt, int count) {
  return askAboveForm(console, drawHead, prompt,
                      [&] { return askExistingRecord(console, prompt, count); });
}

RecordRange askRange(Console& console, std::string_view firstPrompt, std::string_view lastPrompt,
                     int count) {
  const auto accepts = [count](float typed) { return isWithinReach(typed, count); };
  const float first = askNumber(console, firstPrompt, accepts);
  console.line();
  const float last = askNumber(console, lastPrompt, accepts);
  // Only the first end is raised, so -5 to 10 becomes 1 to 10. The last stays as typed and may lie
  // below the first.
  return {RecordNumber{std::max(first, 1.0F)}, RecordNumber{last}};
}

}  // namespace suite
