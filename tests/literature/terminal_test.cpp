/*
 * Drives CVA in a real tmux terminal through entering, finding and printing one reference, and
 * waits for the text of a screen before typing on, since the program runs beside the test.
 */
#include <gmock/gmock.h>

#include "tests/support/tmux_session.h"

namespace suite::test {
namespace {

TEST(LiteratureInATerminal, EntersFindsAndPrintsAReferenceAndLeavesByEsc) {
  // Declared before the session, so that the directory outlives the terminal that works in it.
  const ScratchDirectory files;
  TmuxSession terminal{"CVA", files, 24};
  ASSERT_TRUE(terminal.shows("Press ENTER for databases"));
  terminal.type("\nc\nnBOOKS\n\nAsh, B.\n \n1985\nCoat colour\n \n \nCat World\ngen\nyo");
  ASSERT_TRUE(terminal.shows("No. of records:  1"));
  terminal.type("d\n\n1\n1\nash\n");
  ASSERT_TRUE(terminal.shows("End of selection"));
  terminal.type("\033");
  ASSERT_TRUE(terminal.shows("Are you sure"));
  terminal.type("ne\nd\n1\n1\n85\ny");
  ASSERT_TRUE(terminal.shows("Return to Options or Exit"));
  terminal.type("\033");
  ASSERT_TRUE(terminal.shows("Are you sure"));
  terminal.type("y");
  ASSERT_TRUE(terminal.shows("exit status 0"));
  EXPECT_THAT(files.read("LPT1"),
              ::testing::HasSubstr(" 1        Ash, B.   1985   Coat colour    Cat World\r\n"));
}

}  // namespace
}  // namespace suite::test
