/*
 * Checks both directions of number conversion: numberText formats with a leading sign position and
 * a trailing blank, and parseNumber returns no value for text it cannot read.
 */
#include "common/console/number_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace suite {
namespace {

TEST(NumberText, HasASignPositionAndAtMostSevenDigits) {
  EXPECT_EQ(numberText(12), " 12 ");
  EXPECT_EQ(numberText(-3), "-3 ");
  // Up to seven digits print in plain form, and longer values switch to an exponent: .0000001 just
  // fits, while 1.5E-07 would need eight decimals.
  const std::pair<float, std::string_view> cases[] = {
      {0, " 0 "},
      {-0.0F, " 0 "},
      {0.25F, " .25 "},
      {-0.0625F, "-.0625 "},
      {1200, " 1200 "},
      {14.0F / 3, " 4.666667 "},
      {1234566.5F, " 1234567 "},
      {0.99999998F, " 1 "},
      {9999999, " 9999999 "},
      {1e7F, " 1E+07 "},
      {12345670.0F, " 1.234567E+07 "},
      {1e-7F, " .0000001 "},
      {1.5e-7F, " 1.5E-07 "},
      {0.00390625F, " 3.90625E-03 "},
      {std::numeric_limits<float>::max(), " 3.402823E+38 "},
      {std::numeric_limits<float>::quiet_NaN(), " ? "},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(numberText(value), text);
  }
}

TEST(NumberText, OnlyFiniteDecimalNumbersAreRead) {
  EXPECT_EQ(parseNumber(""), 0);
  EXPECT_EQ(parseNumber("+2.5"), 2.5F);
  EXPECT_EQ(parseNumber("-.5E1"), -5);
  // 1e39 is well formed but exceeds the largest float, about 3.4E+38.
  for (const char* text : {"12a", "1 2", ".", "-", "1e", "1.2.3", "0x10", "inf", "nan", "1e39"}) {
    EXPECT_EQ(parseNumber(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace suite
