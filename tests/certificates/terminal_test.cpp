/*
 * Runs the program in a tmux terminal from the breeder's address to a printed vertical
 * certificate. Each later group of keys is sent only after the expected text has shown on the
 * screen. Rex is entered as individual 2, which is why the certificate must name him as the sire.
 */
#include <gmock/gmock.h>

#include "tests/support/tmux_session.h"

namespace suite::test {
namespace {

TEST(CertificatesInATerminal, EntersAPedigreeAndPrintsItsCertificate) {
  const ScratchDirectory files;
  TmuxSession terminal{"ZBL", files, 24};
  ASSERT_TRUE(terminal.shows("(B, P or N):"));
  terminal.type("b\nMrs Hill\n\n\n\n\n\ny\np\n\n\nC:\\PUP\n\n");
  ASSERT_TRUE(terminal.shows("PEDIGREE of C:\\PUP"));
  terminal.type("i\nPup\n\n\n\ny\nRex\n\nKC 7\n\nn\n\nl\n");
  ASSERT_TRUE(terminal.shows("2        Rex"));
  ASSERT_TRUE(terminal.shows("Press Enter for G - G - grandparents"));
  terminal.type("\n\np\ns\nMale\n\n\n\nv\ny\ne\n");
  ASSERT_TRUE(terminal.shows("exit status 0"));
  EXPECT_THAT(terminal.screen(), ::testing::StartsWith("exit status 0\n"));
  EXPECT_THAT(files.read("LPT1"), ::testing::HasSubstr("BREEDER: Mrs Hill"));
  EXPECT_THAT(files.read("LPT1"), ::testing::HasSubstr("SIRE: Rex"));
}

}  // namespace
}  // namespace suite::test
