/*
 * Checks how single matings are entered, shown, changed, listed and printed, by typing keys and
 * then comparing the screen, the paper and the file. A mating takes 452 bytes in the file, so
 * record N begins at 452 * (N - 1). Enters count as keys like any others: one too few or too many
 * in a string shifts what follows into the wrong field.
 */
#include "tests/matings/matings_test.h"

namespace suite::test {
namespace {

using MatingRecords = MatingsTest;

// Fills each field and all twelve slots of young, so that a field which is lost or misplaced shows
// up in the bytes.
const Mating litter{"Rex",
                    "Bella",
                    12,
                    "1/2/20",
                    "S1",
                    "D2",
                    {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"},
                    longNotes};

/// A row of three young, whose letters stand from column `left`.
std::string youngRow(int left, const std::string& first, const std::string& second,
                     const std::string& third) {
  // Three young share a row, 23 columns apart: with `left` at 7 they begin at columns 7, 30 and
  // 53.
  return columns({{left, first}, {left + 23, second}, {left + 46, third}});
}

TEST_F(MatingRecords, NewRecordTakesEveryFieldInBlackOnWhiteAndAppendsIt) {
  open(littersOfRex(1));
  // The first Enter picks New record. A text field is closed by two Enters, but the number by one.
  std::string keys = "\nRex\n\nS1\n\nBella\n\nD2\n\n1/2/20\n\n12\n";
  std::vector<PlacedOnScreen> form = {{1, 36, "NEW RECORD"},
                                      {3, 1, "Record No.  2"},
                                      {4, 1, "Sire        Rex"},
                                      {5, 1, "Sire's ID   S1"},
                                      {6, 1, "Dam         Bella"},
                                      {7, 1, "Dam's ID    D2"},
                                      {8, 1, "Born        1/2/20"},
                                      {9, 1, "Number      12"},
                                      {10, 1, "Young"},
                                      {22, 1, "Notes     " + longNotes.substr(0, 70)},
                                      {23, 1, longNotes.substr(70)}};
  for (int slot = 0; slot < 12; ++slot) {
    keys += litter.young[slot] + "\n\n";
    form.push_back({10 + slot, 7, "abcdefghijkl"[slot] + blanks(5) + litter.young[slot]});
  }
  // The notes are corrected across the end of their first row, and then overfilled.
  type(keys + longNotes.substr(0, 68) + "xxxx\b\b\b\b" + longNotes.substr(68) + "more");
  EXPECT_EQ(screen(), screenOf(form));
  EXPECT_EQ(colourAt({9, 14}), colour::blackOnWhite);
  EXPECT_EQ(colourAt({23, 80}), colour::blackOnWhite);
  type("\n\n");
  // One record of 452 bytes was there before, so the rest must be the new record and nothing else.
  EXPECT_EQ(files.read("litters").substr(452), litter.bytes());
  EXPECT_THAT(
      screen(),
      EndsWith(">\n\n\nRecord completed.\nRecord another litter return to Options (Y or O)"));
  EXPECT_EQ(colourAt({24, 1}), colour::lightGreen);
  EXPECT_TRUE(isCursorVisible());

  type("y");
  EXPECT_EQ(row(3), "Record No.  3");
  // An empty form takes 10 Enters for five text fields, 1 for the number, 24 for the young and 2
  // for the notes. The 36th is the first of the two for the notes, so "a,b" comes too late and the
  // record stays blank.
  type(repeated("\n", 36) + "a,b\no");
  EXPECT_EQ(row(3), "No. of records:  3");
  EXPECT_EQ(files.read("litters").substr(904), Mating{}.bytes());
}

TEST_F(MatingRecords, RetrieveShowsAMatingOrBlanksBeyondTheEnd) {
  open({litter});
  type("b\n");
  EXPECT_EQ(screen(), screenOf({{1, 31, "RETRIEVE RECORD"},
                                {3, 1, "Number of records   1"},
                                {5, 1, "Select desired record No."}}));
  type("1\n");
  EXPECT_EQ(screen(), screenOf({{1, 1, "Record No. 1"},
                                {3, 1, "Sire       Rex                   Sire's ID    S1"},
                                {4, 1, "Dam        Bella                 Dam's ID     D2"},
                                {5, 1, "Born       1/2/20                Number       12"},
                                {7, 1, "Litter"},
                                {8, 1, youngRow(7, "a A", "b B", "c C")},
                                {9, 1, youngRow(7, "d D", "e E", "f F")},
                                {10, 1, youngRow(7, "g G", "h H", "i I")},
                                {11, 1, youngRow(7, "j J", "k K", "l L")},
                                {13, 1, "Notes"},
                                {15, 1, longNotes.substr(0, 80)},
                                {16, 1, longNotes.substr(80)},
                                {19, 1, "Another desired record or return to Options (Y or O)"}}));
  // Record 9 is past the single record on file, and shows blanks and a number of 0 instead of an
  // error.
  type("y9\n");
  EXPECT_EQ(row(5), columns({{1, "Born"}, {34, "Number       0"}}));
  type("o");
  EXPECT_EQ(bar(), "OPTIONS");
}

TEST_F(MatingRecords, ModifyTypesOverEachFieldOfARecordThatExists) {
  open({litter, litter});
  // With two records, 3 and -1 are refused and 2 is taken. The keys then fill sire, sire's ID,
  // dam, dam's ID, birth, number, twelve young and notes in that order, and 3.5 is kept as 4.
  type("c\n3\n-1\n2\nMax\nS3\nDaisy\nD4\n3/4/21\n3.5\nM\nN\nO\nP\nQ\nR\nS\nT\nU\nV\nW\nX\n a, b\n");
  EXPECT_EQ(screen(),
            screenOf({{1, 33, "MODIFY RECORD"},
                      {3, 1, "Number of records 2" + blanks(31) + "Press ENTER for no change"},
                      {5, 1, "Select record to be modified 2"},
                      {8, 1, "Sire       Max                   Sires's ID   S3"},
                      {9, 1, "Dam        Daisy                 Dam's ID     D4"},
                      {10, 1, "Born       3/4/21                Number       4"},
                      {11, 1, "Litter"},
                      {12, 1, youngRow(7, "a M", "b N", "c O")},
                      {13, 1, youngRow(7, "d P", "e Q", "f R")},
                      {14, 1, youngRow(7, "g S", "h T", "i U")},
                      {15, 1, youngRow(7, "j V", "k W", "l X")},
                      {17, 1, "Notes"},
                      {19, 1, " a, b" + longNotes.substr(5, 75)},
                      {20, 1, longNotes.substr(80)},
                      {24, 1, "Modify another record or return to Options (Y or O)"}}));
  // An empty answer keeps a field, and so does 0 for the number: record 1 still has its 12 at the
  // end. Five Enters pass the fields before the number, and 13 the young and the notes.
  type("y1\n" + repeated("\n", 5) + "0\n" + repeated("\n", 13) + "o");
  EXPECT_EQ(bar(), "OPTIONS");
  // Only the typed " a, b" is saved as notes, although the rest of the old ones still stood on the
  // screen behind it.
  const Mating changed{"Max",
                       "Daisy",
                       4,
                       "3/4/21",
                       "S3",
                       "D4",
                       {"M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X"},
                       " a, b"};
  EXPECT_EQ(files.read("litters"), litter.bytes() + changed.bytes());
}

TEST_F(MatingRecords, TheListPausesAfterEvery19thLine) {
  open(littersOfRex(40));
  // Starting from 0 lists from record 1. Forty matings give pauses at 19 and 38, and the last two
  // rows end the list.
  type("d\n0\n40");
  EXPECT_EQ(screen(), screenOf({{1, 31, "LIST of MATINGS"},
                                {3, 1, "Number of matings  40"},
                                {5, 1, "Commence record no. 0"},
                                {7, 1, "End with record No, 40"}}));
  type("\n");
  EXPECT_THAT(
      screen(),
      StartsWith(blanks(29) +
                 "LIST of MATINGS\n\n"
                 " No.       Sire                 Dam                  Born          Young\n\n"
                 " 1         Rex                  Dam 1                1/2/20        4\n"));
  EXPECT_THAT(row(23), StartsWith(" 19 "));
  EXPECT_EQ(prompt(), "Press ENTER to continue ");
  type("\n");
  EXPECT_THAT(row(24), StartsWith(" 38 "));
  type("\n");
  EXPECT_THAT(screen(),
              EndsWith("Dam 40               1/2/20        4\n\nPress ENTER to return to OPTIONS"));
  type("\n");
  EXPECT_EQ(bar(), "OPTIONS");
}

TEST_F(MatingRecords, PrintRecordsPrintsOneMatingInFull) {
  open({litter});
  type("f\n\n1\n");
  EXPECT_EQ(screen(), screenOf({{1, 30, "PRINTING RECORD"},
                                {3, 1, "Number of records   1"},
                                {5, 1, "Select desired record No. 1"},
                                {7, 1, "Ready to print (Y or N )"}}));
  type("y");
  // The notes start after a margin of 4, so 76 characters fill the line up to column 80 and the
  // rest begins at the left edge.
  EXPECT_EQ(printed(), (Lines{"    * * KELSAMY * *",
                              "",
                              "    Record No.  1 ",
                              "",
                              "    Sire   Rex                      Sires's ID   S1   ",
                              "    Dam    Bella                    Dam's ID     D2   ",
                              "    Born   1/2/20                   Number         12 ",
                              "",
                              "    Litter",
                              "",
                              pad(youngRow(11, "a A", "b B", "c C"), 78),
                              pad(youngRow(11, "d D", "e E", "f F"), 78),
                              pad(youngRow(11, "g G", "h H", "i I"), 78),
                              pad(youngRow(11, "j J", "k K", "l L"), 78),
                              "",
                              "    Notes",
                              "",
                              "    " + longNotes.substr(0, 76),
                              longNotes.substr(76),
                              ""}));
  EXPECT_EQ(screen(), "\nPrint another record (Y or N)");
  type("y1\nyn");
  // Each printout is 20 lines, the last of them empty, and the second follows the first.
  EXPECT_EQ(printed().size(), 40U);
  EXPECT_EQ(bar(), "OPTIONS");
}

TEST_F(MatingRecords, PrintMatingsStopsForPaperAfterEvery20thLine) {
  open(littersOfRex(21));
  type("f\nb\n1\n21\ny");
  // Four heading lines and 20 rows are out before the stop.
  EXPECT_EQ(printed().size(), 24U);
  type("\n");
  EXPECT_EQ(screen(), screenOf({{1, 31, "LIST of MATINGS"},
                                {3, 1, "No. of records  21"},
                                {5, 1, "Commence record No. 1"},
                                {7, 1, "End with record No, 21"},
                                {9, 1, "Ready to print (Y or N)"},
                                {11, 1, "Press ENTER to continue"},
                                {13, 1, "Press ENTER to return to Optione"}}));
  Lines paper = printed();
  // Taking out the first 20 rows leaves the heading and row 21, which shows that the heading is
  // not printed again after the stop.
  paper.erase(paper.begin() + 4, paper.begin() + 24);
  EXPECT_EQ(paper,
            (Lines{columns({{7, "* * KELSAMY * *"}, {40, "LIST of MATINGS"}}), "",
                   "      No.     Sire                 Dam                  Born         Young", "",
                   "      21      Rex                  Dam 21               1/2/20       4 "}));
  type("\n");
  EXPECT_EQ(bar(), "OPTIONS");
}

}  // namespace
}  // namespace suite::test
