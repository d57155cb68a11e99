// What one run leaves for another.

#include <signal.h>

#include "certificates/program.h"
#include "register/program.h"
#include "tests/support/program_test.h"
#include "tests/support/tmux_session.h"

namespace suite::test {
namespace {

using SharedFiles = ProgramTest;

TEST_F(SharedFiles, AnAddressSavedInOneProgramIsOnTheCertificatesOfTheOther) {
  start(dvcs::program());
  type("aAnn Ash\nHill Farm\n\n\n\n\ny");

  start(zbl::program());
  type("p\n\n\npip\n\np\np\nBob Birch\n2 Mill Lane\n\n\n\n\ny\n\n\n\n\nv\ny\n");
  ASSERT_EQ(printed().size(), 63U);
  EXPECT_EQ(printed()[2], blanks(7) + "BREEDER: " + pad("Ann Ash", 30));
  EXPECT_THAT(printed()[3], StartsWith(blanks(16) + "Hill Farm, "));

  start(dvcs::program());
  type("dc\nndogs\n\nh\n1\nc\nsb\ny");
  // The paper runs on from one program to the next: 63 lines for each certificate, so the second
  // begins at index 63 and its owner stands at 63 + 6.
  ASSERT_EQ(printed().size(), 126U);
  EXPECT_EQ(printed()[63 + 6], blanks(7) + "Owner: " + pad("Bob Birch", 30));
  EXPECT_THAT(printed()[63 + 7], StartsWith(blanks(14) + "2 Mill Lane "));
}

TEST_F(SharedFiles, ARunThatIsKilledLeavesItsRecordsWholeAndFreeToOpen) {
  TmuxSession terminal{"DVCS", files};
  ASSERT_TRUE(terminal.shows("(A or D)"));
  terminal.type("dc\nndogs\n\n\nRex" + repeated("\n", 13) + "yyHalf typed");
  ASSERT_TRUE(terminal.shows("Half typed"));
  kill(terminal.process(), SIGKILL);
  // 137 is 128 + 9, a shell's status for a process ended by SIGKILL. Waiting for it makes sure
  // that the run is over before its file is read.
  ASSERT_TRUE(terminal.shows("137"));

  // One record of 92 bytes, 86 + 6: Rex was finished before the kill, and nothing of the half
  // typed one is in the file.
  EXPECT_EQ(files.read("dogs"), pad("Rex", 86) + nuls(6));
  start(dvcs::program());
  type("d\n1\n");
  EXPECT_EQ(row(4), "No. of records:  1");
}

}  // namespace
}  // namespace suite::test
