#include "common/records/text.h"

#include <algorithm>

namespace suite {

std::string toLower(std::string_view text) {
  std::string lower{text};
  std::ranges::transform(lower, lower.begin(), [](char letter) { return toLower(letter); });
  return lower;
}

std::string toUpper(std::string_view text) {
  std::string upper{text};
  std::ranges::transform(upper, upper.begin(), [](char letter) { return toUpper(letter); });
  return upper;
}

std::string fitted(std::string_view text, int width) {
  std::string result{text.substr(0, width)};
  result.resize(width, ' ');
  return result;
}

bool equalIgnoringCase(std::string_view text, std::string_view other) {
  return std::ranges::equal(
      text, other, [](char one, char another) { return toLower(one) == toLower(another); });
}

bool containsIgnoringCase(std::string_view text, std::string_view part) {
  if (part.empty()) {
    return true;
  }
  // Leaping to the first letter is faster than comparing at every place, and searches scan files.
  for (const char first : {toLower(part[0]), toUpper(part[0])}) {
    for (auto start = text.find(first); start != text.npos; start = text.find(first, start + 1)) {
      if (equalIgnoringCase(text.substr(start, part.size()), part)) {
        return true;
      }
    }
  }
  return false;
}

bool isNameOrItsStart(std::string_view key, std::string_view storedName) {
  return equalIgnoringCase(key, storedName.substr(0, 3)) ||
         equalIgnoringCase(key, withoutTrailingBlanks(storedName));
}

}  // namespace suite
