#include "common/records/text.h"

#include <gtest/gtest.h>

namespace suite {
namespace {

TEST(TextTest, APartIsFoundAnywhereAndOnlyAToZIgnoreTheirCase) {
  constexpr std::string_view name = "Quiz of Kew \x90 and Quartz";
  for (const std::string_view part : {"", "q", "QUIZ", "of kEW", "quartz", "Z", "\x90"}) {
    EXPECT_TRUE(containsIgnoringCase(name, part)) << part;
  }
  EXPECT_TRUE(containsIgnoringCase(name, name));
  // "quaz" has the ends of "Quiz", and \x82 is the small letter of \x90.
  for (const std::string_view part : {"quaz", "quartz ", "\x82", "x"}) {
    EXPECT_FALSE(containsIgnoringCase(name, part)) << part;
  }
  EXPECT_FALSE(containsIgnoringCase("Rex", "Rexy"));
  EXPECT_FALSE(containsIgnoringCase("", "R"));
}

}  // namespace
}  // namespace suite
