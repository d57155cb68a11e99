/*
 * Drives the stock screens by typed keys and compares the result with the records behind them. A
 * test opens a stock from a list of records, sends keys with `type`, then looks at the screen, the
 * printed lines or the stored bytes. Each call of `type` goes on from the state the last one left,
 * so the calls within a test can't change places. Records come from one sample, `bonny`, with
 * other short names where a test needs several.
 */
#include "tests/matings/matings_test.h"

namespace suite::test {
namespace {

using Stock = MatingsTest;

// The values go by position: short name, sire's and dam's record numbers, breed, full name, ID,
// sex, born, died, sire and ID, dam and ID, own record number, notes. The numbers 2, 3 and 7
// differ, so a mix-up among them shows. They need not point to records that exist.
const Individual bonny{"Bonny",  2,     3,    "Siamese", "Bonny of Kew", "B1", "Female", "1/2/20",
                       "3/4/24", "Rex", "S1", "Bella",   "D2",           7,    longNotes};

/// Copies of `bonny` under these short names.
std::vector<Individual> named(const Lines& names) {
  std::vector<Individual> stock;
  for (const std::string& name : names) {
    // `emplace_back` returns the new copy, so `bonny` itself keeps its name.
    stock.emplace_back(bonny).shortName = name;
  }
  return stock;
}

/// Short names that fall from record to record, down to "Cat 10001".
std::vector<Individual> cats(int count) {
  Lines names;
  for (int left = count; left > 0; --left) {
    // The offset keeps the numbers at five digits, so text order equals number order. `cats(19)`
    // runs from "Cat 10019" in record 1 to "Cat 10001" in record 19, and sorting by name therefore
    // reverses the records.
    names.push_back("Cat " + std::to_string(10000 + left));
  }
  return named(names);
}

std::string indexRow(const std::string& name, int number) {
  return columns({{1, name}, {26, "Siamese"}, {56, "Female"}, {68, std::to_string(number)}});
}

TEST_F(Stock, NewRecordTakesEveryFieldAndAppendsIt) {
  openStock({});
  // The first Enter chooses the new record from the bar. Each of the eleven text fields then ends
  // with two Enters, the three record numbers with one and the notes with two.
  type(
      "\nSiamese\n\nBonny of Kew\n\nBonny\n\nB1\n\nFemale\n\n1/2/20\n\n3/4/24\n\nRex\n\nS1\n\nBella\n\nD2\n\n7\n2\n3\n" +
      longNotes + "\n\n");
  EXPECT_EQ(screen(), screenOf({{1, 36, "NEW RECORD"},
                                {3, 1, "Individual's record No.  1"},
                                {5, 1, "Breed/Colour   Siamese"},
                                {6, 1, "Full name      Bonny of Kew"},
                                {7, 1, "Short name     Bonny"},
                                {8, 1, "ID             B1"},
                                {9, 1, "Sex            Female"},
                                {10, 1, "Born           1/2/20"},
                                {11, 1, "Died           3/4/24"},
                                {12, 1, "Sire           Rex"},
                                {13, 1, "Sires's ID     S1"},
                                {14, 1, "Dam            Bella"},
                                {15, 1, "Dam's ID       D2"},
                                {16, 1, "Ind Rec No.    7"},
                                {17, 1, "Sire Rec No.   2"},
                                {18, 1, "Dam Rec No.    3"},
                                {20, 1, "Notes     " + longNotes.substr(0, 70)},
                                {21, 1, longNotes.substr(70)},
                                {24, 1, "Record another individual or return to stock (A or S)"}}));
  // Column 16 holds the digit 2 of the sire's number, after twelve characters of label and three
  // blanks. The highlight ends with that digit.
  EXPECT_EQ(colourAt({17, 16}), colour::blackOnWhite);
  EXPECT_EQ(colourAt({17, 17}).paper, Hue::Black);
  // The 23 Enters pass eleven text fields, two each, and the individual's own number, so -1 lands
  // in the sire's number.
  type("a" + repeated("\n", 23) + "-1\n\n\n\ns");
  EXPECT_THAT(screen(), StartsWith("DATABASE: stock\n\nNo. of records:  2\n"));
  // Empty answers leave the defaults. A new record keeps -1 as typed, whereas Modify turns it into
  // 0.
  EXPECT_EQ(files.read("stock"), bonny.bytes() + Individual{.sireNo = -1}.bytes());
}

TEST_F(Stock, RetrieveShowsAnIndividualUnderItsRecordNumber) {
  openStock({bonny});
  type("b\n");
  EXPECT_EQ(screen(), screenOf({{1, 31, "RETRIEVE RECORD"},
                                {3, 1, "Number of records    1"},
                                {5, 1, "Enter desired individual's record number"}}));
  type("1\n");
  EXPECT_EQ(screen(),
            screenOf({{1, 31, "RETRIEVE RECORD"},
                      {3, 1, "Individual No.  1            Breed/Colour:   Siamese"},
                      {5, 1, "Full name:   Bonny of Kew"},
                      {7, 1, "ID - Short name:   B1     Bonny"},
                      {9, 1, columns({{16, "Sex"}, {31, "Born"}, {48, "Died"}})},
                      {11, 1, columns({{15, "Female"}, {29, "1/2/20"}, {45, "3/4/24"}})},
                      {13, 1, columns({{16, "ID - Sire"}, {54, "ID - Dam"}})},
                      {15, 1, columns({{6, "S1"}, {13, "Rex"}, {43, "D2"}, {50, "Bella"}})},
                      {17, 1, "Individual's Rec No.  7     Sire's Rec No.  2     Dam's Rec No.  3"},
                      {19, 1, "Notes " + longNotes.substr(0, 74)},
                      {20, 1, longNotes.substr(74)},
                      {22, 1, "Another desired record or return to stock (A or S)"}}));
  // A stock of one has no record 5, yet Retrieve shows its form with empty fields instead of
  // asking again.
  type("a5\n");
  EXPECT_EQ(row(5), "Full name:");
  type("s");
  EXPECT_EQ(bar(), "STOCK");
}

TEST_F(Stock, ModifyTypesOverEachFieldOfARecordThatExists) {
  openStock({bonny, bonny});
  // Number 3 is past the two records, so Modify asks again, and the 2 typed next answers that.
  type("c\n3\n");
  EXPECT_THAT(
      screen(),
      HasSubstr(
          "\nNumber of records  2\n\nEnter individual's record number to be modified 3\nRedo from start\n"));
  // Here the ID comes before the short name and each parent's ID before its name, the reverse of a
  // new record. The 12.5 is taken as 12.
  type(
      "2\nBurmese\nClyde of Ely\nC9\nClyde\nNeuter\n5/6/21\n7/8/25\nS3\nMax\nD4\nDaisy\n-1\n-1\n12.5\na, b\n");
  // The new notes are typed over the old ones, whose text still shows from the fifth character on,
  // although it is not saved.
  EXPECT_EQ(
      screen(),
      screenOf({{1, 31, "MODIFY RECORD"},
                {3, 1, "Individual No.  2" + blanks(31) + "Press ENTER for no change"},
                {5, 1, "Breed/Colour   Burmese"},
                {7, 1, "Full name    Clyde of Ely"},
                {9, 1, "ID - short name     C9        Clyde"},
                {11, 1, "Sex   Neuter     Born  5/6/21        Died  7/8/25"},
                {13, 1, columns({{1, "ID - sire  S3    Max"}, {42, "ID - dam  D4    Daisy"}})},
                {15, 1, "Individual's Rec No.  -1    Sire's Rec No.  -1    Dam's Rec No.  12"},
                {17, 1, "Notes"},
                {19, 1, "a, b" + longNotes.substr(4, 76)},
                {20, 1, longNotes.substr(80)},
                {23, 1, "Modify another record or return to stock (M or S)"}}));
  // Twelve Enters pass the eleven texts and the own number of record 1, then 0 answers for the
  // sire. Like an empty answer, 0 means no change, so the sire's number stays 2.
  type("m1\n" + repeated("\n", 12) + "0\n\n\ns");
  EXPECT_EQ(bar(), "STOCK");
  // A typed -1 clears the number: 0 is stored for the sire and for the record's own number, though
  // the screen showed -1. The comma is kept as part of the notes.
  const Individual clyde{"Clyde",  0,     12,   "Burmese", "Clyde of Ely", "C9", "Neuter", "5/6/21",
                         "7/8/25", "Max", "S3", "Daisy",   "D4",           0,    "a, b"};
  EXPECT_EQ(files.read("stock"), bonny.bytes() + clyde.bytes());
}

TEST_F(Stock, SearchTakesTheWholeShortNameOrItsFirstThreeLetters) {
  openStock(named({"Bonny", "Al", "Bonnie", "bonny"}));
  const auto found = [](const std::string& name, int number) {
    return columns({{7, name}, {38, std::to_string(number)}}) + "\n";
  };
  // The keys give the first record, the last record and the name. `BONNY` matches records 1 and 4
  // in full, whatever the case. `bon` matches by three letters, here within records 2 to 3. `bonn`
  // is neither a whole name nor three letters long and finds nothing.
  const std::pair<std::string, std::string> cases[] = {
      {"1\n9\nBONNY\n", found("Bonny", 1) + found("bonny", 4)},
      {"2\n3\nbon\n", found("Bonnie", 3)},
      {"1\n9\nal \n", found("Al", 2)},
      {"1\n9\nbonn\n", ""},
      {"1\n9\n\n", ""}};
  for (const auto& [keys, rows] : cases) {
    type("f\n" + keys);
    EXPECT_EQ(screen(), columns({{7, "Name"}, {38, "Record"}}) + "\n\n" + rows +
                            "\n\nRetrieve or Modify entry, or return to Stock (R, M or S)");
    type("s");
  }
  // The last Enter is held back so that the questions are still on the screen.
  type("f\n1\n4\nal");
  EXPECT_EQ(screen(), screenOf({{1, 25, "SEARCH for INDIVIDUAL'S RECORD"},
                                {3, 1, "No. of records  4"},
                                {5, 1, "Commence record no. 1"},
                                {7, 1, "End with record No. 4"},
                                {9, 1, "Enter required short name: al"}}));
  type("\nr");
  EXPECT_EQ(prompt(), "Enter desired individual's record number ");
  // An Enter without a number leaves Retrieve for the bar, where `f` starts the search again.
  type("\nf\n\n\n\nm");
  EXPECT_EQ(prompt(), "Enter individual's record number to be modified ");
}

TEST_F(Stock, TheListPausesAfterEvery18thLine) {
  openStock(cats(19));
  type("d\n");
  EXPECT_EQ(row(1), blanks(33) + "LIST of STOCK");
  type("1\n19\n");
  // The capital OF, one column further left, tells the listing from the screen that asks for the
  // range.
  EXPECT_EQ(row(1), blanks(32) + "LIST OF STOCK");
  EXPECT_EQ(row(3), columns({{2, "No."},
                             {14, "Breed/Colour"},
                             {35, "ID"},
                             {44, "Individual"},
                             {61, "Sex"},
                             {68, "Born"}}));
  EXPECT_EQ(
      row(22),
      columns(
          {{2, "18"}, {9, "Siamese"}, {35, "B1"}, {41, "Cat 10002"}, {62, "F"}, {66, "1/2/20"}}));
  EXPECT_EQ(row(23), "Press ENTER to continue");
  type("\n");
  EXPECT_THAT(screen(),
              EndsWith("Cat 10001            F   1/2/20\n\nPress ENTER to return to STOCK"));
  type("\n");
  EXPECT_EQ(bar(), "STOCK");
}

TEST_F(Stock, ThePrintedListStopsForPaperAfterEvery50thLine) {
  openStock(cats(51));
  type("i\n\n1\n51\ny");
  EXPECT_EQ(row(1), blanks(32) + "LIST of STOCK");
  // Four heading lines and 50 records make 54, and record 51 waits for the Enter.
  EXPECT_EQ(printed().size(), 54U);
  type("\n");
  EXPECT_THAT(screen(),
              EndsWith("(Y or N)\n\nPress ENTER to continue\n\nPres ENTER to return to STOCK"));
  Lines paper = printed();
  // Without the first 50 rows, record 51 follows the headings directly, which shows that they are
  // not repeated for the second sheet.
  paper.erase(paper.begin() + 4, paper.begin() + 54);
  EXPECT_EQ(
      paper,
      (Lines{columns({{5, "* * KELSAMY * *"}, {40, "LIST of STOCK"}}), "",
             columns(
                 {{5, "No."}, {19, "Breed/Colour"}, {44, "Individual"}, {62, "Sex"}, {71, "Born"}}),
             "",
             columns({{5, "51"},
                      {11, "Siamese"},
                      {38, "Cat 10001"},
                      {60, "Female"},
                      {68, "1/2/20    "}})}));
  type("\n");
  EXPECT_EQ(bar(), "STOCK");
}

TEST_F(Stock, TheIndexListsEachNameOfTheRangeWithAllItsHoldersInTheStock) {
  openStock(named({"bella", "Bob", "Bo", "Bob", "Al", "Bo"}));
  type("e\n1\n4");
  EXPECT_EQ(
      screen(),
      "INDEX of STOCK\n\nNumber of records  6\n\nCommence record no. 1\n\nEnd with record No. 4");
  type("\n");
  // Records 1 to 4 give four names, sorted with capitals before small letters. Each name is then
  // looked up in the whole stock: Bo brings in record 6 from outside the range, and Bob, twice in
  // the range, gives its two rows twice.
  EXPECT_EQ(screen(),
            joinRows({blanks(30) + "INDEX of STOCK", "",
                      columns({{9, "Name"}, {36, "Breed"}, {57, "Sex"}, {69, "No."}}), "",
                      indexRow("Bo", 3), indexRow("Bo", 6), indexRow("Bob", 2), indexRow("Bob", 4),
                      indexRow("Bob", 2), indexRow("Bob", 4), indexRow("bella", 1), "",
                      "Return to Stock, select a Name or Print (S, N or P)"}));
  type("n");
  EXPECT_EQ(prompt(), "Enter desired individual's record number ");

  // 4.6 is record 5, and the next step is past 5.5.
  type("\ne\n4.6\n5.5\n");
  EXPECT_THAT(screen(), HasSubstr("No.\n\n" + indexRow("Al", 5) + "\n\nReturn"));
  type("s");
  EXPECT_EQ(bar(), "STOCK");
}

TEST_F(Stock, TheIndexPausesByNamesEvenThoseThatGiveNoRow) {
  openStock(named({"Bo", "Al"}));
  // The 19 numbers past the two records count as empty names, which sort first and give no row.
  // With Al they make 20, where the screen pauses, and Bo is left as the 21st.
  type("e\n1\n21\n");
  EXPECT_THAT(screen(), EndsWith("No.\n\n" + indexRow("Al", 2) + "\n\nPress Enter to continue"));
  type("\n");
  EXPECT_EQ(row(8), indexRow("Bo", 1));
  // A range from 2 down to 1 holds no names, so the title is printed alone.
  type("p2\n1\ny");
  EXPECT_EQ(printed(), Lines{columns({{6, "* * KELSAMY * *"}, {61, "INDEX of STOCK"}})});
  EXPECT_EQ(screen(), "\n\nReturn to Stock or Options (S or O)");
  type("s");
  EXPECT_EQ(bar(), "STOCK");
}

TEST_F(Stock, ThePrintedIndexStopsAfter50NamesAndReachesBeyondRecord5000) {
  openStock(cats(5010));
  type("i\nc\n4960\n5010\ny");
  // The range holds 51 names with one record each. The first sheet takes the title and 50 rows.
  ASSERT_EQ(printed().size(), 51U);
  // Names fall as record numbers rise, so the last record leads the index. Record 4960 has the
  // highest name of the range, 15010 - 4959 = 10051, and comes alone after the pause.
  EXPECT_EQ(printed()[1], blanks(5) + indexRow("Cat 10001", 5010) + " ");
  type("\n");
  EXPECT_EQ(printed().back(), blanks(5) + indexRow("Cat 10051", 4960) + " ");
  type("o");
  EXPECT_EQ(bar(), "OPTIONS");
}

TEST_F(Stock, TheMiniPedigreeDrawsWhateverIsRecordedAndWalks) {
  // Rex is his own sire, and Bella has a negative link and one beyond the end.
  openStock({{"Pup", 2, 3}, {"Rex", 2, 0}, {"Bella", -4, 99}});
  type("h\n");
  EXPECT_EQ(screen(), blanks(32) + "MINI-PEDIGREE\n\nIndividual's record No.");
  type("1\n");
  const std::string unknown = "* * Unknown";
  // Rex fills his own sire's line, and the drawing ends after three generations. A link of 0 or
  // below reads as unknown, along with the ancestors behind it, while 99 is drawn as a bare number
  // because no record has a name for it.
  EXPECT_EQ(screen(), screenOf({{1, 1, "Pedigree of 1 Pup"},
                                {4, 44, "2 Rex"},
                                {5, 31, "2 Rex"},
                                {6, 43, unknown},
                                {8, 1, "Sire's line:   2 Rex"},
                                {9, 1, "------ ----"},
                                {10, 43, unknown},
                                {11, 30, unknown},
                                {12, 43, unknown},
                                {13, 1, repeated("_", 29)},
                                {15, 43, unknown},
                                {16, 30, unknown},
                                {17, 43, unknown},
                                {19, 1, "Dam's line:    3 Bella"},
                                {20, 1, "----- ----"},
                                {21, 43, unknown},
                                {22, 31, "99"},
                                {23, 43, unknown},
                                {25, 1, "Select ancestor's No. or Enter to return to options"}}));
  EXPECT_EQ(colourAt({1, 1}), colour::lightRed);
  EXPECT_EQ(colourAt({1, 13}), colour::lightGreen);
  EXPECT_EQ(colourAt({25, 1}), colour::lightCyan);
  // The heading repeats 2.5 as typed, but the record read is 2.
  type("2.5\n");
  EXPECT_EQ(row(1), "Pedigree of 2.5 Rex");
  EXPECT_EQ(row(19), "Dam's line:   " + unknown);
  // A negative number returns to the options, as the prompt says of Enter.
  type("-3\n");
  EXPECT_EQ(bar(), "OPTIONS");
  EXPECT_EQ(colourAt({1, 1}), colour::lightGreen);
}

}  // namespace
}  // namespace suite::test
