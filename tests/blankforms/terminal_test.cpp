/*
 * Runs the blank forms program in a real terminal session, from the address to a printed form.
 * Each prompt must have appeared before the next keys are typed, and a missing one ends the test.
 */
#include <gmock/gmock.h>

#include "tests/support/tmux_session.h"

namespace suite::test {
namespace {

TEST(BlankFormsInATerminal, TakesAnAddressAndPrintsAForm) {
  const ScratchDirectory files;
  TmuxSession terminal{"VYK", files, 24};
  ASSERT_TRUE(terminal.shows("(Enter a, d, l or e)"));
  terminal.type("a\nMrs Hill\n\n\n\n\n");
  ASSERT_TRUE(terminal.shows("Correct? (Enter y or n)"));
  // "y" accepts the address and returns to the main question, then "l", "a" and "y" print lined
  // certificate A.
  terminal.type("y\nl\na\ny\n");
  ASSERT_TRUE(terminal.shows("Print another certificate?"));
  terminal.type("n\n");
  ASSERT_TRUE(terminal.shows("exit status 0"));
  EXPECT_THAT(terminal.screen(), ::testing::Not(::testing::HasSubstr("modes changed")));
  EXPECT_THAT(files.read("LPT1"), ::testing::HasSubstr("Breeder: Mrs Hill"));
}

}  // namespace
}  // namespace suite::test
