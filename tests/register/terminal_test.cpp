/*
 * Runs the register in a real terminal session, from creating a database to a printed certificate.
 * A screen that fails to appear ends the test at its assertion, before further keys can go to the
 * wrong prompt.
 */
#include <gmock/gmock.h>

#include "tests/support/tmux_session.h"

namespace suite::test {
namespace {

TEST(RegisterInATerminal, EntersAFamilyAndPrintsItsCertificate) {
  const ScratchDirectory files;
  TmuxSession terminal{"DVCS", files, 24};
  ASSERT_TRUE(terminal.shows("Operator's Address or Databases (A or D)"));
  // Arrow up from the first entry wraps round to the last, Create database.
  terminal.type("d\033[A\nnC:\\DOGS\n\n");
  ASSERT_TRUE(terminal.shows("No. of records:  0"));
  terminal.type("\nRex\n\n\n\nCh\n\nMale\n\n\n\n1\n\n\nyy");
  terminal.type("Pup\n\n\n\n\n\nMale\n\n\n\n2\n1\n\nyn");
  ASSERT_TRUE(terminal.shows("No. of records:  2"));
  terminal.type("h\n2\n\n");
  ASSERT_TRUE(terminal.shows("1.1      Rex"));
  ASSERT_TRUE(terminal.shows("Press Enter for G - G - Grandparents"));
  terminal.type("\n\nh\n2\nc\nsb\nyi\ny");
  ASSERT_TRUE(terminal.shows("exit status 0"));
  EXPECT_THAT(terminal.screen(), ::testing::StartsWith("exit status 0\n"));
  EXPECT_THAT(files.read("LPT1"), ::testing::HasSubstr("SIRE: Ch Rex"));
}

}  // namespace
}  // namespace suite::test
