/*
 * Runs one whole session in a real terminal, from entering three dogs to leaving the program, and
 * checks the screens on the way and the files left behind.
 */
#include <gmock/gmock.h>

#include "tests/support/tmux_session.h"

namespace suite::test {
namespace {

// Bess is a daughter of Rex and Pup is out of both, so F is .25. Each wait for a screen comes
// before the keys that depend on it.
TEST(InbreedingInATerminal, CalculatesSavesAndPrintsTheFiguresOfAPup) {
  const ScratchDirectory files;
  TmuxSession terminal{"QML", files, 24};
  ASSERT_TRUE(terminal.shows("Press Enter to start"));
  terminal.type("\n\nPup\n\nRex\n\n\n\nyBess\n\n1\n\nyPup\n\n1\n2\nnc\n\n\n");
  ASSERT_TRUE(terminal.shows("Inbreeding coefficient for Pup: 25  per cent"));
  ASSERT_TRUE(terminal.shows("(Enter A, P or O)"));
  terminal.type("a2\ny\033[A\nnC:\\RESULTS\n\nr1\nb\n1\n");
  ASSERT_TRUE(terminal.shows("Average inbreeding per generation  13.39746"));
  terminal.type("rc\n1\nyoe\ny");
  ASSERT_TRUE(terminal.shows("exit status 0"));
  EXPECT_THAT(files.read("LPT1"), ::testing::HasSubstr("Total inbreeding   25 \r\n"));
  EXPECT_EQ(files.read("RESULTS").size(), 44U);
  // The working list must be gone after the exit, while the saved record stays.
  EXPECT_FALSE(files.has("AAAAA"));
}

}  // namespace
}  // namespace suite::test
