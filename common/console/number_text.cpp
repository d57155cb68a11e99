#include "common/console/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace suite {
namespace {

constexpr int significantDigits = 7;

/// The number `digits` times ten to the power of `exponent`.
struct Decimal {
  std::string digits;
  int exponent;
};

/// Rounds half up, and drops the trailing zeros. `magnitude` is finite and above 0.
Decimal toDecimal(float magnitude) {
  // The library rounds halves to even, so it is asked for every digit that a float can have.
  char exact[128];
  std::snprintf(exact, sizeof exact, "%.112e", static_cast<double>(magnitude));
  const std::string text = exact;
  const int oneDigitMore = std::stoi(text[0] + text.substr(2, significantDigits));
  int digits = (oneDigitMore + 5) / 10;
  int exponent = std::stoi(text.substr(text.find('e') + 1)) - (significantDigits - 1);
  for (; digits % 10 == 0; digits /= 10) {
    ++exponent;
  }
  return {std::to_string(digits), exponent};
}

std::string magnitudeText(float magnitude) {
  if (magnitude == 0) {
    return "0";
  }
  // Only a damaged file holds such a value.
  if (!std::isfinite(magnitude)) {
    return "?";
  }
  auto [digits, exponent] = toDecimal(magnitude);
  const int beforePoint = exponent + static_cast<int>(digits.size());
  if (exponent < -significantDigits || beforePoint > significantDigits) {
    char power[16];
    std::snprintf(power, sizeof power, "E%+03d", beforePoint - 1);
    return (digits.size() > 1 ? digits.insert(1, 1, '.') : digits) + power;
  }
  if (exponent >= 0) {
    return digits.append(exponent, '0');
  }
  if (beforePoint > 0) {
    return digits.insert(beforePoint, 1, '.');
  }
  return '.' + std::string(-beforePoint, '0') + digits;
}

}  // namespace

std::string numberText(int value) {
  return (value < 0 ? "" : " ") + std::to_string(value) + ' ';
}

std::string numberText(float value) {
  return (value < 0 ? '-' : ' ') + magnitudeText(std::fabs(value)) + ' ';
}

std::optional<float> parseNumber(std::string_view text) {
  if (text.find_first_not_of("0123456789+-.eE") != text.npos) {
    return std::nullopt;
  }
  const std::string terminated{text};
  char* end = nullptr;
  const float value = std::strtof(terminated.c_str(), &end);
  if (*end != '\0' || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace suite
