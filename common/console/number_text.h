#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace suite {

/// A sign position, the digits and one blank: " 12 ", "-3 ".
std::string numberText(int value);

/// The same frame around at most 7 significant digits: " .25 ", " 3.90625E-03 ".
std::string numberText(float value);

/// Reads a typed decimal number; the empty text is 0. Nothing unless it is a finite number.
std::optional<float> parseNumber(std::string_view text);

}  // namespace suite
