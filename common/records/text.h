#pragma once

#include <string>
#include <string_view>

// Case means the letters A to Z and nothing else, and a blank is code 32: a NUL is not one.

namespace suite {

constexpr char toLower(char character) {
  return character >= 'A' && character <= 'Z' ? static_cast<char>(character + 32) : character;
}

constexpr char toUpper(char character) {
  return character >= 'a' && character <= 'z' ? static_cast<char>(character - 32) : character;
}

constexpr std::string_view withoutTrailingBlanks(std::string_view text) {
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

/// `text` cut, or padded with blanks, to `width`.
std::string fitted(std::string_view text, int width);

bool equalIgnoringCase(std::string_view text, std::string_view other);

/// The empty `part` is in every text.
bool containsIgnoringCase(std::string_view text, std::string_view part);

/// The name search: `key` is the whole of a stored name or its first three characters, in any case.
bool isNameOrItsStart(std::string_view key, std::string_view storedName);

}  // namespace suite
