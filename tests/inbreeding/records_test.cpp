/*
 * Saves, renames, lists, views and prints inbreeding results, and compares the screens, the
 * printed lines and the stored bytes. The catalogue QML.nam has a name of 30 characters for each
 * database. A database has 44 bytes for each result: name (30), total (4), average (4),
 * generations (2) and relative decline (4). The tests get there either from the graph of a list
 * just run, through saveOver, or from OPTIONS with a ready database, through open.
 */
#include <cstdint>

#include "tests/inbreeding/inbreeding_test.h"

namespace suite::test {
namespace {

/// The four bytes of the real number with these bits.
std::string single(std::uint32_t bits) {
  // The low half goes first, so 0x3E800000 becomes the bytes 00 00 80 3E, which is 0.25 in
  // little-endian order.
  return int16(static_cast<int>(bits & 0xFFFF)) + int16(static_cast<int>(bits >> 16));
}

const std::string quarter = single(0x3E800000);
const std::string threeQuarters = single(0x3F400000);
const std::string sevenSixteenths = single(0x3EE00000);

/// A quarter is lost in each of two generations: 7/16 in all.
const std::string rex = pad("Rex", 30) + sevenSixteenths + quarter + int16(2) + threeQuarters;

const std::string whereNext = "Return to RECORDS or OPTIONS (R or O)";

/// Rex's record from its heading to its footnote, as it is viewed and printed.
const Lines rexInFull{"      PERCENTAGE of INBREEDING for " + pad("Rex", 30),
                      "",
                      "      Total inbreeding   43.75 ",
                      "",
                      "      Average inbreeding per generation  25 ",
                      "",
                      "      Relative decline of heterozygosity per generation  75 ",
                      "",
                      "      No. of generations assessed  2 ",
                      "",
                      "",
                      "",
                      "      Total inbreeding is calculated as the coefficient of inbreeding F."};

class SavedRecords : public InbreedingTest {
 protected:
  // dogs is the second name in the catalogue, and that is why the tests choose it with 2. No file
  // is made for cats.
  void writeDatabase(std::string_view records) {
    files.write("QML.nam", pad("cats", 30) + pad("dogs", 30));
    files.write("dogs", records);
  }

  /// Goes to the RECORDS bar of a database that holds `records`.
  void open(std::string_view records) {
    writeDatabase(records);
    goToOptions();
    type("d\n2\n");
  }

  /// Goes to the DATABASES bar with the figures of a full-sib mating.
  void saveOver(const std::string& generations) {
    graphOf(fullSibMating());
    // At the graph, a leads to the number of generations, and y agrees to save.
    type("a" + generations + "\ny");
  }

  // Pup 5 has F = 1/4. Over one generation total and average are the same, and the last figure is
  // 1 - 1/4 = 3/4.
  const std::string savedOverOne = pad("Dog 5", 30) + quarter + quarter + int16(1) + threeQuarters;
};

TEST_F(SavedRecords, TheFirstSaveCreatesADatabaseInANewDirectory) {
  saveOver("1");
  type("\n1\n");  // The empty catalogue leads back to the bar.
  expectBar({"DATABASES",
             {"Databases", "Rename database", "Create database"},
             19,
             {7, 17},
             {8, 36},
             {12, 32},
             std::nullopt});
  type("c\n");
  EXPECT_EQ(screen(), "\n    Creating new database\n\n    Make a directory (Y or N)");
  EXPECT_EQ(cursor(), (Position{4, 33}));
  // The directory name holds eleven characters, so the 2 is dropped and C:\SPANIELS remains.
  type("yC:\\SPANIELS2\n\n");
  EXPECT_EQ(screen(),
            screenOf({{2, 5, "CAUTION - DVC will malfunction if a directory is duplicated"},
                      {4, 5, "Enter name for directory as Drive:\\Name"},
                      {6, 5, "Then press ENTER twice"},
                      {9, 5, "C:\\SPANIELS"},
                      {11, 5, "Directory established - press ENTER to continue"}}));
  type("\nC:\\SPANIELS\\F");
  EXPECT_EQ(screen(), screenOf({{2, 5, "Enter name for new database as Drive:\\Path\\Name:"},
                                {4, 5, "Then press ENTER twice"},
                                {6, 5, "C:\\SPANIELS\\F"}}));
  type("\n\n");
  // The catalogue keeps the name as typed, drive included, while the file itself is at SPANIELS/F
  // below the scratch directory.
  EXPECT_EQ(files.read("QML.nam"), pad("C:\\SPANIELS\\F", 30));
  EXPECT_EQ(files.read("SPANIELS/F"), savedOverOne);
  EXPECT_EQ(screen(),
            "\n\nINBREEDING results successfully saved\n\n"
            "Calculate GENETIC RELATIONSHIPS, RECORDS or EXIT (G, R or E)");
  EXPECT_EQ(cursor(), (Position{5, 63}));
  type("g");
  EXPECT_EQ(row(2), "GENETIC RELATIONSHIP BETWEEN INDIVIDUALS");
}

TEST_F(SavedRecords, ASaveIsAppendedWithItsGenerationsRounded) {
  writeDatabase(rex);
  saveOver("2.5");
  // The list has two databases, so 3 is refused and the question comes again.
  type("\n3\n");
  EXPECT_EQ(screen(), blanks(30) +
                          "LIST of DATABASES\n\n 1         cats\n 2         dogs\n\n"
                          "Select database by number: 3\nSelect database by number:");
  EXPECT_EQ(colourAt({1, 31}), colour::lightGreen);
  type("2\ne");
  EXPECT_EQ(row(10), "    Are you sure (Y or N)");
  const std::string saved = files.read("dogs");
  ASSERT_EQ(saved.size(), 88U);
  EXPECT_THAT(saved, StartsWith(rex + pad("Dog 5", 30) + quarter));
  // The second record starts at byte 44, and its generations follow name, total and average: 30 +
  // 4 + 4 = 38. The 2.5 has been rounded to the even 2.
  EXPECT_EQ(saved.substr(44 + 38, 2), int16(2));
}

TEST_F(SavedRecords, AfterARenameTheRecordGoesUnderTheNewName) {
  writeDatabase(rex);
  saveOver("1");
  // Enter is held back so that the question and the typed name can be seen on the screen.
  type("b\n2\nhounds");
  EXPECT_EQ(row(6), "    Enter new name for datadase as Drive:\\Path\\Name:");
  EXPECT_EQ(row(10), "    hounds");
  type("\n\nr");
  // The unsaved result waited through the rename and was then appended to the file under its new
  // name.
  EXPECT_EQ(files.read("hounds"), rex + savedOverOne);
  EXPECT_FALSE(files.has("dogs"));
  EXPECT_EQ(prompt(), "Select database by number  ");
  type("2\n");
  EXPECT_EQ(row(1), "DATABASE: hounds");
  expectBar(
      {"RECORDS",
       {"List records", "View a record", "Print a record", "Print records", "Return to options"},
       21,
       {7, 19},
       {8, 38},
       {12, 31},
       std::nullopt});
}

TEST_F(SavedRecords, NothingIsSavedIntoTheListThatExitDeletes) {
  saveOver("1");
  // n declines a new directory. The name aaaaa then meets the list file AAAAA, since names are
  // matched in any case.
  type("c\nnaaaaa\n\n");
  expectFatalError("File already exists", "QML");
  EXPECT_EQ(files.read("AAAAA"), fullSibMating());
}

TEST_F(SavedRecords, AnotherTerminalCanSaveWhileTheLastQuestionWaits) {
  open(rex);
  // This leaves the first program at the question after viewing. It must not hold the database
  // open there, or the save below would fail.
  type("b\n1\n");
  files.write("AAAAA", fullSibMating());
  ScriptedRun other{qml::program(), calls, files.path()};
  other.type("\nc\n\n\na1\ny\n2\n");
  // The count is taken anew when another record is viewed, so it includes the other program's
  // save.
  type("rb\n");
  EXPECT_EQ(row(4), "No. of records  2");
}

TEST_F(SavedRecords, TheListPausesAfter20) {
  open(repeated(rex, 20));
  type("\n0\n1");
  EXPECT_EQ(screen(), blanks(30) +
                          "LIST of RECORDS\n\nNo. of records:  20\n\n"
                          "Commence with record No. 0\n\nEnd with record No. 1");
  // A start of 0 is taken as 1, so one row is listed.
  type("\n");
  EXPECT_EQ(screen(),
            joinRows({blanks(25) + "LIST of RECORDS and INBREEDING", "",
                      columns({{1, "Rec."},
                               {8, "Name"},
                               {41, "Total (%)"},
                               {55, "Average (%)"},
                               {69, "No. Gens."}}),
                      "", columns({{2, "1"}, {8, "Rex"}, {41, "43.75"}, {55, "25"}, {72, "2"}}), "",
                      whereNext}));
  EXPECT_EQ(cursor(), (Position{2, 39}));
  // Records 1 to 21 are asked of a database with 20. The pause comes after the 20th row, and
  // number 21, past the end, is shown with no name and zeros.
  type("r\n1\n21\n\n");
  EXPECT_THAT(screen(),
              EndsWith("2\n\nPress ENTER to continue\n\n" +
                       columns({{2, "21"}, {41, "0"}, {55, "0"}, {72, "0"}}) + "\n\n" + whereNext));
  type("o");
  EXPECT_EQ(barHeading(), "OPTIONS");
}

TEST_F(SavedRecords, OneRecordIsViewedAndPrintedAlike) {
  open(savedOverOne + rex);
  type("b\n2");
  EXPECT_EQ(screen(), "\nVIEWINGG a RECORD\n\nNo. of records  2\n\nEnter No. of record 2");
  type("\n");
  EXPECT_EQ(screen(), "Record No.  2\n\n" + joinRows(rexInFull) + "\n\n\n" + whereNext);
  EXPECT_EQ(cursor(), (Position{18, 39}));

  // r goes back to RECORDS, c chooses to print, 2 is the number of the record and y confirms.
  type("rc\n2\ny");
  EXPECT_EQ(screen(),
            "\nPRINTING a RECORD\n\nEnter No. of record 2\n\nReady to print (Y or N) " + whereNext);
  EXPECT_EQ(cursor(), (Position{8, 5}));
  // The paper has one heading more than the screen; the lines after it must be the same ones.
  Lines page{"      QUILLAMOR", ""};
  page.insert(page.end(), rexInFull.begin(), rexInFull.end());
  EXPECT_EQ(printed(), page);
}

TEST_F(SavedRecords, ThePrintedListPausesAfter60) {
  open(repeated(rex, 62));
  // Records 2 to 62 are 61 rows, one more than are printed before the pause.
  type("d\n2\n62\n");
  EXPECT_EQ(row(9), "Ready to print (Y or N)");
  EXPECT_EQ(cursor(), (Position{7, 25}));
  type("y");
  EXPECT_EQ(row(8), "Press Enter to continue");
  Lines page = printed();
  EXPECT_EQ(page.size(), 6U + 60);
  page.resize(7);
  const std::string heads = columns(
      {{4, "Rec."}, {11, "Name"}, {44, "Total (%)"}, {57, "Average (%)"}, {71, "No. Gens."}});
  EXPECT_EQ(page, (Lines{"   QUILLAMOR", "", "   LIST of RECORDS", "", heads, "",
                         columns({{5, "2"}, {11, "Rex"}, {44, "43.75"}, {57, "25"}, {74, "2 "}})}));
  type("\n");
  EXPECT_EQ(printed().size(), 6U + 61);
  EXPECT_EQ(screen(), "\n" + whereNext);
  EXPECT_EQ(cursor(), (Position{2, 36}));
}

TEST_F(SavedRecords, BackingOutLeadsToABarAndPrintsNothing) {
  // These are keys typed at RECORDS and the bar they lead to. An empty number or 0 goes back to
  // RECORDS, while n at the printer question goes to OPTIONS.
  const std::pair<std::string, std::string> cases[] = {{"b\n\n", "RECORDS"},
                                                       {"c\n0\n", "RECORDS"},
                                                       {"c\n1\nn", "OPTIONS"},
                                                       {"d\n1\n1\nn", "OPTIONS"},
                                                       {"e\n", "OPTIONS"}};
  for (const auto& [keys, bar] : cases) {
    open(rex);
    type(keys);
    EXPECT_EQ(barHeading(), bar) << keys;
  }
  EXPECT_FALSE(files.has("LPT1"));
  // The last case ended at OPTIONS. With the catalogue emptied, Records has nothing to choose from
  // and returns there.
  files.write("QML.nam", "");
  type("d\n1\n");
  EXPECT_EQ(barHeading(), "OPTIONS");
}

}  // namespace
}  // namespace suite::test
