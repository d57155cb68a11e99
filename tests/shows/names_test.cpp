/*
 * Drives the plq program from its title screen through entering, modifying and listing names, and
 * checks both the screen and plqlist.dat. A record there has 70 bytes: 30 for the name, 10 for the
 * birth date, 6 for the sex and 12 each for colour and breed number. Its place in the file is the
 * record number shown on the screen, which is also what Modify asks for.
 */
#include "tests/shows/shows_test.h"

namespace suite::test {
namespace {

using ShowsNames = ShowsTest;

TEST_F(ShowsNames, TheTitleScreenOptionsAndExitTouchNoFile) {
  start(plq::program());
  EXPECT_EQ(row(8), "║" + blanks(24) + repeated("* ", 11) + blanks(32) + "║");
  EXPECT_EQ(row(10), "║" + pad(blanks(27) + "P E L Q U O R", 78) + "║");
  EXPECT_EQ(row(12), "║" + blanks(24) + repeated("█", 21) + blanks(33) + "║");
  EXPECT_EQ(row(18), "║" + pad("      * * PELQUOR * *", 78) + "║");
  EXPECT_EQ(prompt(), "║      Press ENTER to continue ");
  type("\nf\nn");
  EXPECT_EQ(row(1), blanks(33) + "* * PELQUOR * *");
  expectBar({"OPTIONS",
             {"Enter name", "List names", "Modify name", "Pelquor", "Printing", "Exit"},
             15,
             {7, 18},
             {8, 38},
             {11, 32}});
  type("f\ny");
  EXPECT_EQ(run->exitStatus(), 0);
  EXPECT_TRUE(std::filesystem::is_empty(files.path()));
}

TEST_F(ShowsNames, ANameIsWrittenBeforeItsQuestionAndNoReopensIt) {
  open({});
  // The blanks around the name are dropped, and the eleventh character of the date does not fit
  // its 10. The colour with a comma is not accepted, so the question comes again and takes Blue.
  type("\n Tibby \n01/02/20201\n\nBlue, pale\nBlue\n16a\n");
  EXPECT_EQ(files.read("plqlist.dat"),
            pad("Tibby", 30) + "01/02/2020" + nuls(6) + pad("Blue", 12) + pad("16a", 12));
  // The no goes back to the first field. A bare Enter keeps what is there, so only the sex,
  // skipped before and stored as NULs, changes.
  type("n\n\nFemale\n\n\ny");
  EXPECT_EQ(screen(), screenOf({{1, 1, "* * NAME * *"},
                                {3, 1, "Record No.   1"},
                                {5, 1, "Name         [" + pad("Tibby", 30) + "]"},
                                {7, 1, "Born         [01/02/2020]"},
                                {9, 1, "Sex          [Female]"},
                                {11, 1, "Colour       [Blue        ]"},
                                {13, 1, "Breed No.    [16a         ]"},
                                {15, 1, "Record correct (Y or N)"},
                                {17, 1, "Another record or return to Options (A or O)"}}));
  EXPECT_EQ(files.read("plqlist.dat"), animal("Tibby"));
  type("a");
  EXPECT_EQ(row(3), "Record No.   2");
}

TEST_F(ShowsNames, ModifyChangesOnlyAnAnimalThatExistsAndAnotherIsANewOne) {
  open({"Tibby", "Tom", "Tess"});
  type("c\n4\n");
  EXPECT_EQ(screen(), screenOf({{8, 1, "MODIFY a NAME"},
                                {10, 1, "Enter record No. for name: 4"},
                                {11, 1, "Redo from start"},
                                {12, 1, "Enter record No. for name:"}}));
  // Zero leads back to the options, which is why c is typed again.
  type("0\nc\n2.5\n");
  EXPECT_EQ(row(3), "Record No.   2.5");
  // The number is shown as typed, but the record written is 2, where Jo replaces Tom. Another name
  // then gets number 4, behind the three in the file, and not 3.
  type("Jo\n\n\n\n\nya");
  EXPECT_EQ(row(3), "Record No.   4");
  EXPECT_EQ(files.read("plqlist.dat"), animal("Tibby") + animal("Jo") + animal("Tess"));
}

TEST_F(ShowsNames, TheListPausesAfter18NamesAndLeadsOnToThePages) {
  open(Lines(19, "Tibby"));
  type("b\n");
  EXPECT_THAT(screen(), StartsWith("* * LIST of NAMES * *\n\nRec.    Name\n\n 1       Tibby\n"));
  EXPECT_THAT(screen(), EndsWith("\n 18      Tibby\n\nPress Enter to continue"));
  type("\n");
  EXPECT_EQ(screen(), " 19      Tibby\n\nReturn to Options or Pelquor (O or S))");
  type("stibby\n");
  EXPECT_THAT(row(2), StartsWith("Tibby "));
}

TEST_F(ShowsNames, AFileThatDoesNotOpenEndsTheRun) {
  // A directory in the file's place makes opening fail for any user, whereas missing permissions
  // would not stop root.
  std::filesystem::create_directory(files / "plqlist.dat");
  start(plq::program());
  type("\n\n");
  expectFatalError("Path/File access error", "PLQ");
}

}  // namespace
}  // namespace suite::test
