/*
 * Runs the matings program in a real terminal through tmux, from new databases over one litter and
 * a pedigree to the printed average and the exit by Esc.
 */
#include <gmock/gmock.h>

#include "tests/support/expected.h"
#include "tests/support/tmux_session.h"

namespace suite::test {
namespace {

TEST(MatingsInATerminal, RecordsALitterPrintsItsAverageAndLeavesByEsc) {
  // Declared before the session, so the directory outlives the program that works in it.
  const ScratchDirectory files;
  TmuxSession terminal{"KSMY", files, 24};
  ASSERT_TRUE(terminal.shows("Press Enter for databases"));
  // The arrow key starts with an Esc, which must not spring the trap.
  terminal.type("\n\033[A\nn\nlitters\n\nstock\n\n");
  ASSERT_TRUE(terminal.shows("No. of records:  0"));
  terminal.type("\nRex\n\n\n\nBella\n\n\n\n1/2/20\n\n5\n" + repeated("\n", 26));
  ASSERT_TRUE(terminal.shows("Record completed."));
  terminal.type("oe\n\n\n\n\n\nBella" + repeated("\n", 23) + "sh\n1\n");
  ASSERT_TRUE(terminal.shows("Pedigree of 1 Bella"));
  ASSERT_TRUE(terminal.shows("Select ancestor's No."));
  terminal.type("\ne\ni\nb\nbella\nfy\n\033");
  ASSERT_TRUE(terminal.shows("Are you sure (Y or N)"));
  terminal.type("y");
  ASSERT_TRUE(terminal.shows("exit status 0"));
  // One litter of 5 young gives an average of 5 / 1 = 5.
  EXPECT_THAT(files.read("LPT1"), ::testing::EndsWith("Total young  5   Average litter  5 \r\n"));
}

}  // namespace
}  // namespace suite::test
