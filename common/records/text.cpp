#include "common/records/text.h"

#include <algorithm>

namespace suite {
namespace {

constexpr auto sameButForCase = [](char one, char other) { return toLower(one) == toLower(other); };

/// Whether the first and the last letter of `part` stand in `text` at the right distance. Searches
/// scan whole files, and this rules out most records with no branch, many places at a time.
bool holdsEndsOf(std::string_view text, std::string_view part) {
  const std::size_t distance = part.size() - 1;
  char found = 0;
  for (std::size_t last = distance; last < text.size(); ++last) {
    const bool starts = sameButForCase(text[last - distance], part.front());
    const bool ends = sameButForCase(text[last], part.back());
    found |= starts & ends;
  }
  return found != 0;
}

}  // namespace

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
  return std::ranges::equal(text, other, sameButForCase);
}

bool containsIgnoringCase(std::string_view text, std::string_view part) {
  if (part.empty()) {
    return true;
  }
  return holdsEndsOf(text, part) && !std::ranges::search(text, part, sameButForCase).empty();
}

bool isNameOrItsStart(std::string_view key, std::string_view storedName) {
  return equalIgnoringCase(key, storedName.substr(0, 3)) ||
         equalIgnoringCase(key, withoutTrailingBlanks(storedName));
}

}  // namespace suite
