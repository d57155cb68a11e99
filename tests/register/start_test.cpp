/*
 * Checks the way from the title screen to an open database: choosing, creating and renaming
 * databases, and entering the operator's address. Except where open would do, the tests call start
 * themselves, because they need the first screens and their own catalogue. STO.nam is that
 * catalogue, with 30 bytes for each database and no separators, and tit.nam holds the address.
 * After a fatal error the program has to be started again before more keys are typed.
 */
#include "tests/register/register_test.h"

namespace suite::test {
namespace {

using RegisterStart = RegisterTest;

TEST_F(RegisterStart, TheTitleScreenTouchesNoFileAndTakesOnlyAOrD) {
  start(dvcs::program());
  // Neither x nor Enter is an answer, so the title screen must still be there. Further down a
  // capital D works like the small one.
  type("x\n");
  EXPECT_EQ(row(1), "╔" + repeated("═", 78) + "╗");
  EXPECT_EQ(row(15), "║" + blanks(6) + repeated("─", 64) + blanks(8) + "║");
  EXPECT_EQ(row(19), "║" + pad("      * * * DROVANTIC * * *", 78) + "║");
  EXPECT_EQ(row(21), "║" + pad("      Operator's Address or Databases (A or D)", 78) + "║");
  EXPECT_THAT(screen(), EndsWith("╚" + repeated("═", 78) + "╝"));
  EXPECT_EQ(cursor(), (Position{22, 1}));
  const std::pair<Position, Colour> colours[] = {
      {{23, 80}, colour::lightBlue},   {{3, 8}, colour::lightCyan},
      {{9, 71}, colour::lightRed},     {{15, 8}, colour::red},
      {{19, 8}, colour::lightMagenta}, {{21, 8}, colour::lightGreen}};
  for (const auto& [place, expected] : colours) {
    EXPECT_EQ(colourAt(place), expected) << place;
  }
  type("D");
  expectBar({"DATABASES",
             {"Select database", "Rename database", "Create database"},
             19,
             {7, 17},
             {8, 37},
             {12, 32}});
  // Even with the bar of databases open, no catalogue has been created yet.
  EXPECT_TRUE(std::filesystem::is_empty(files.path()));
}

TEST_F(RegisterStart, CreatesADatabaseInANewDirectoryAndExits) {
  start(dvcs::program());
  type("dc\n");
  EXPECT_EQ(screen(), "    Creating new database\n\n    Make a directory (Y or N):");
  type("yC:\\DOGS\n\n");
  EXPECT_EQ(screen(),
            screenOf({{1, 5, "CAUTION - DVC will malfunction if a directory is duplicated"},
                      {3, 5, "Enter name for directory as Drive:\\Name"},
                      {5, 5, "Then press ENTER twice"},
                      {7, 5, "C:\\DOGS"},
                      {9, 5, "Directory established - press ENTER to continue"}}));
  // The directory was made as DOGS and is found as dogs, so case does not matter when a path is
  // looked up. The new file and the catalogue entry keep the spelling typed here.
  type("\nc:\\dogs\\Main");
  EXPECT_EQ(screen(), screenOf({{2, 5, "Enter name for new base as Drive:\\Path\\Name:"},
                                {4, 5, "Then press ENTER twice"},
                                {6, 5, "c:\\dogs\\Main"}}));
  type("\n\n");
  EXPECT_EQ(files.read("STO.nam"), pad("c:\\dogs\\Main", 30));
  EXPECT_TRUE(files.has("DOGS/Main"));
  EXPECT_THAT(screen(), StartsWith(blanks(32) + "* * DROVANTIC * *\nDATABASE: c:\\dogs\\Main\n\n"
                                                "No. of records:  0\n\n"));
  EXPECT_EQ(colourAt({1, 33}), colour::yellow);

  type("i\n");
  EXPECT_EQ(screen(), screenOf({{10, 5, "Are you sure (Y or N)"}}));
  EXPECT_EQ(colourAt({10, 5}), colour::blinkingGreen);
  // Enter does not answer the question. N leads back to OPTIONS, and a later Y, capital or not,
  // ends the program.
  type("\nn");
  expectBar({"OPTIONS",
             {"Add new record", "Check record", "Records", "Search", "Index", "Duplication",
              "Printing", "Ancestry/pedigree", "Exit"},
             21,
             {6, 20},
             {7, 38},
             {10, 32}});
  type("i\nY");
  EXPECT_EQ(run->exitStatus(), 0);
  EXPECT_EQ(screen(), "");
}

TEST_F(RegisterStart, SelectPausesAfter20EntriesAndAsksUntilANumberNamesOne) {
  std::string catalogue;
  for (int number = 1; number <= 21; ++number) {
    catalogue += pad("base" + std::to_string(number), 30);
  }
  files.write("STO.nam", catalogue);
  start(dvcs::program());
  type("d\n");
  EXPECT_EQ(row(1), blanks(30) + "LIST of DATABASES");
  // The heading and an empty line come first, so 20 entries fill rows 3 to 22 before the pause.
  EXPECT_EQ(row(22), " 20        base20");
  EXPECT_EQ(prompt(), "Press Enter to continue ");
  // The number is compared with the count before it is made whole: 21.4 is more than 21 and is
  // refused, while 2.5 lies in range and opens base2.
  type("\n0\n-1\n21.4\n");
  EXPECT_THAT(screen(), EndsWith("continue\n\n 21        base21\n\nSelect database by number: 0\n"
                                 "Select database by number: -1\nSelect database by number: 21.4\n"
                                 "Select database by number:"));
  type("2.5\n");
  EXPECT_EQ(row(2), "DATABASE: base2");
}

TEST_F(RegisterStart, AnEmptyCatalogueLeadsBackToTheBar) {
  start(dvcs::program());
  // With nothing to select, a line of any text leads back to the bar, even one with a comma.
  // Rename does the same below.
  type("d\nany, thing\n");
  EXPECT_EQ(barHeading(), "DATABASES");
  type("b\n1\n");
  EXPECT_EQ(barHeading(), "DATABASES");
}

TEST_F(RegisterStart, RenameMovesTheFileWithItsEntryOrNeither) {
  files.write("STO.nam", pad("cats", 30) + pad("dogs", 30));
  files.write("cats", "");
  files.write("dogs", Animal{"Rex"}.bytes());
  start(dvcs::program());
  // The refused numbers must not push the text down into the box.
  type("db\n9\nx\n2\ncats");
  EXPECT_EQ(screen(), screenOf({{2, 5, "Select database by number to rename: 2"},
                                {4, 5, "Name to be change: dogs"},
                                {6, 5, "Enter new name for base as Drive:\\Path\\Name:"},
                                {8, 5, "Then press ENTER twice"},
                                {10, 5, "cats"}}));
  // The new name belongs to another database, so the program stops with the catalogue unchanged
  // and the records of dogs still under their old name, as the next run shows.
  type("\n\n");
  expectFatalError("File already exists", "DVCS");
  EXPECT_EQ(files.read("STO.nam"), pad("cats", 30) + pad("dogs", 30));

  start(dvcs::program());
  type("db\n2\nhounds\n\n");
  EXPECT_EQ(row(4), "No. of records:  1");
  // The new name takes the same 30 bytes as the old one, so the databases keep their numbers.
  EXPECT_EQ(files.read("STO.nam"), pad("cats", 30) + pad("hounds", 30));
  EXPECT_FALSE(files.has("dogs"));
}

TEST_F(RegisterStart, APathThatDoesNotOpenGetsNoEntry) {
  // The last path differs from the catalogue's own file name only in case and so counts as
  // existing. The N in the keys below declines to make a directory.
  const std::pair<std::string, std::string> cases[] = {
      {"A:\\DOGS", "Path not found"}, {"", "Bad file name"}, {"sto.nam", "File already exists"}};
  for (const auto& [path, message] : cases) {
    start(dvcs::program());
    type("dc\nn" + path + "\n\n");
    expectFatalError(message, "DVCS");
    EXPECT_EQ(files.read("STO.nam"), "");
  }
}

TEST_F(RegisterStart, TheOperatorsAddressIsSavedBeforeItsQuestion) {
  start(dvcs::program());
  type("aSmith, J.\n 1 High St\n\n\n\n" + repeated("x", 35) + "\n");
  // The file is read while the question is still open. Six lines of 30 bytes make 180: the comma
  // and the leading blank are kept, the three empty lines are 90 NULs, and the 35 letters are cut
  // to 30.
  const std::string saved =
      pad("Smith, J.", 30) + pad(" 1 High St", 30) + nuls(90) + repeated("x", 30);
  EXPECT_EQ(files.read("tit.nam"), saved);
  // After N, six Enters go through the lines again and leave them as they were, in the file as on
  // the screen.
  type("n\n\n\n\n\n\n");
  EXPECT_EQ(screen(),
            screenOf({{1, 27, "OPERATOR'S NAME and ADDRESS"},
                      {3, 1, "Please answer the following exactly as you wish these to appear."},
                      {5, 1, "Six lines, each not more than 30 characters."},
                      {8, 1, "Name:    Smith, J."},
                      {10, 1, "Address:  1 High St"},
                      {18, 10, repeated("x", 30)},
                      {20, 1, "Correct? (Y or N)"}}));
  type("y");
  EXPECT_EQ(barHeading(), "DATABASES");
  EXPECT_EQ(files.read("tit.nam"), saved);
}

}  // namespace
}  // namespace suite::test
