/*
 * Runs the CVA program in a scratch directory by typed keys and compares the screen, the exit
 * status and the bytes on disk with what is expected. The tests go from the title screen through
 * creating, selecting and renaming a database to the ways of leaving. One string of keys often
 * crosses several screens, so a bar letter, its Enter and the answers after it must stay in order.
 */
#include "tests/literature/literature_test.h"

namespace suite::test {
namespace {

using LiteratureStart = LiteratureTest;

const std::string exitQuestion = screenOf({{10, 5, "Are you sure (Y or N)"}});

TEST_F(LiteratureStart, TheTitleScreenLeadsToTheDatabasesBarAndTouchesNoFile) {
  start(cva::program());
  EXPECT_EQ(row(8), "║" + blanks(24) + repeated("* ", 12) + blanks(30) + "║");
  EXPECT_EQ(row(10), "║" + pad(blanks(28) + "C O R V E L L A", 78) + "║");
  EXPECT_EQ(row(12), "║" + blanks(24) + repeated("█", 22) + blanks(32) + "║");
  EXPECT_EQ(row(18), "║" + pad("      * * CORVELLA * *", 78) + "║");
  EXPECT_EQ(prompt(), "║      Press ENTER for databases ");
  EXPECT_EQ(cursor().row, 20);
  type("\n");
  EXPECT_EQ(row(1), blanks(32) + "* * CORVELLA * *");
  EXPECT_EQ(barHeading(), "DATABASES");
  EXPECT_TRUE(std::filesystem::is_empty(files.path()));
}

TEST_F(LiteratureStart, CreatesADatabaseInANewDirectoryAndExits) {
  start(cva::program());
  // The first Enter leaves the title screen, "c" and Enter pick the creation of a database, and
  // "y" asks for a directory before the base is named.
  type("\nc\nyC:\\LIT\n");
  EXPECT_EQ(screen(),
            screenOf({{1, 5, "CAUTION - CVA will malfunction if a directory is duplicated"},
                      {3, 5, "Enter name for directory as Drive:\\Name"},
                      {5, 5, "Then press ENTER"},
                      {7, 5, "[C:\\LIT     ]"},
                      {9, 5, "Directory established - press ENTER to continue"}}));
  type("\nC:\\LIT\\Cats");
  EXPECT_EQ(screen(), screenOf({{2, 5, "Enter name for new base as Drive:\\Path\\Name"},
                                {4, 5, "Do not enter beyond left bracket"},
                                {6, 5, "[" + pad("C:\\LIT\\Cats", 30) + "]"}}));
  type("\n");
  // An entry is the name as typed, padded to 30 characters, while the file itself lies in the
  // scratch directory as LIT/Cats.
  EXPECT_EQ(files.read("CVA.nam"), pad("C:\\LIT\\Cats", 30));
  EXPECT_TRUE(files.has("LIT/Cats"));
  EXPECT_THAT(screen(), StartsWith(blanks(33) + "* * CORVELLA * *\nDATABASE: C:\\LIT\\Cats\n\n"
                                                "No. of records:  0\n\n\n"));
  expectBar({"OPTIONS",
             {"Additional records", "Modify records", "List records", "Search", "Printing", "Exit"},
             22,
             {7, 18},
             {8, 38},
             {11, 32}});
  type("f\ny");
  EXPECT_EQ(run->exitStatus(), 0);
}

TEST_F(LiteratureStart, SelectAsksUntilANumberNamesAnEntry) {
  files.write("CVA.nam", pad("cats", 30) + pad("dogs", 30));
  start(cva::program());
  // With two entries, 2.4 is asked for again although it is nearest to 2, while 1.5 lies within
  // the list and opens the second entry, dogs.
  type("\n\n2.4\n1.5");
  EXPECT_EQ(screen(), screenOf({{1, 29, "* * LIST of DATABASES * *"},
                                {3, 1, " 1         cats"},
                                {4, 1, " 2         dogs"},
                                {6, 5, "Select database by number: 2.4"},
                                {7, 5, "Select database by number: 1.5"}}));
  type("\n");
  EXPECT_EQ(row(2), "DATABASE: dogs");
}

TEST_F(LiteratureStart, RenameGivesTheEntryAndTheFileTheSameCutName) {
  open({ash});
  start(cva::program());
  type("\nb\n1\n");
  EXPECT_EQ(screen(), screenOf({{2, 5, "Select database by number to rename: 1"},
                                {4, 5, "Name to be change: books"},
                                {6, 5, "Enter new name for base as Drive:\\Path\\Name"},
                                {8, 5, "Do not enter beyond left bracket"},
                                {10, 5, "[" + blanks(21) + "]"}}));
  // Of the 35 letters only 30 are kept, the width of an entry, and the file must take the same 30
  // or the entry would not name it.
  type(repeated("n", 35) + "\n");
  EXPECT_EQ(files.read("CVA.nam"), repeated("n", 30));
  EXPECT_EQ(files.read(repeated("n", 30)), ash.bytes());
  EXPECT_EQ(row(4), "No. of records:  1");
}

TEST_F(LiteratureStart, WithoutADatabaseEveryWayOutLeadsToTheDatabasesBar) {
  start(cva::program());
  // The program starts once, so only the first keys meet the title screen and each later string
  // begins at the bar that the one before it reached.
  for (const std::string& keys : Lines{esc + "\nn", esc + "n", "\n1\n", "b\n1\n", "c\n" + esc + "n",
                                       "c\nnbooks" + esc + "\nn"}) {
    type(keys);
    EXPECT_EQ(barHeading(), "DATABASES") << keys;
  }
  EXPECT_FALSE(files.has("books"));
}

TEST_F(LiteratureStart, EscLeadsToTheExitQuestionFromEveryScreenAgainAndAgain) {
  open(std::vector(16, ash));
  // Each string begins at OPTIONS, where the "n" of the pass before it led. Some have an Enter
  // after the Esc, which must leave the question standing.
  const Lines ways = {esc,
                      "f\n" + esc,
                      "\n" + repeated("new\n", 7) + esc + "\n",
                      "b\n1\nchanged" + esc + "\n",
                      "c\n1\n9\nn" + esc,
                      "d\n" + esc,
                      "d\n\n1\n9\nash\n" + esc,
                      "d\nc\n1\n9\n2020\n" + esc,
                      "e\n\n1\n9\n" + esc,
                      "e\n\n1\n16\ny" + esc + "\n"};
  for (const std::string& keys : ways) {
    type(keys);
    EXPECT_EQ(screen(), exitQuestion) << keys;
    type("n");
    EXPECT_EQ(barHeading(), "OPTIONS") << keys;
    EXPECT_EQ(row(4), "No. of records:  16") << keys;
  }
  // The forms cut short by Esc left all 16 records as they were, so the next new one is number 17.
  EXPECT_EQ(files.read("books"), repeated(ash.bytes(), 16));
  type("\n");
  EXPECT_EQ(row(3), "Record No.  17");
  type(esc + "\ny");
  EXPECT_EQ(run->exitStatus(), 0);
}

}  // namespace
}  // namespace suite::test
