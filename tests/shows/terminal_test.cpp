/*
 * Plays a whole user session against the real program in a terminal of 24 rows, then checks the
 * bytes it left in LPT1.
 */
#include <gmock/gmock.h>

#include "tests/support/expected.h"
#include "tests/support/tmux_session.h"

namespace suite::test {
namespace {

TEST(ShowsInATerminal, FillsReopensAndPrintsAPageOn24Rows) {
  const ScratchDirectory files;
  TmuxSession terminal{"PLQ", files, 24};
  ASSERT_TRUE(terminal.shows("Press ENTER to continue"));
  terminal.type("\n\nTibby\n2020\nFemale\nBlue\n16a\nyod\ntibby\n");
  // The 77 characters fill a line to its stored width, so `over` has to appear on the next line
  // with no Enter typed between them.
  terminal.type("York" + repeated("\n", 18) + repeated("x", 77) + "over");
  ASSERT_TRUE(terminal.shows("xxx\nover"));
  terminal.type(repeated("\n", 19) + "Leeds\nod\ntibby\n");
  ASSERT_TRUE(terminal.shows("Award\n\n1  York\n"));
  terminal.type(repeated("\n", 19));
  ASSERT_TRUE(terminal.shows("38 Leeds"));
  terminal.type("-1\noe\ntibby\nyey");
  ASSERT_TRUE(terminal.shows("exit status 0"));
  EXPECT_THAT(files.read("LPT1"), ::testing::EndsWith(pad("Leeds", 77) + "\r\n"));
}

}  // namespace
}  // namespace suite::test
