/*
 * Tests the register of names and addresses in the certificates program: its menu and the screens
 * to add, retrieve, modify, search, list and index people. Most tests write a file of people who
 * differ only in their last names, start the program, go to the menu and type keys. They then
 * compare the screen with the expected rows, and the file with the records where it should have
 * changed.
 */
#include "tests/certificates/certificates_test.h"

namespace suite::test {
namespace {

// 150 characters, the full length of the notes, so that a lost or shifted character shows up.
const std::string notes = repeated("0123456789", 15);

class CertificatesNames : public CertificatesTest {
 protected:
  // Builds a record as it lies in the file: six texts of 30, a post code of 8, notes of 150 and a
  // telephone of 14, 352 bytes in all. The order of the fields is part of what the tests check.
  static std::string person(const std::string& lastName) {
    return pad(lastName, 30) + pad("Ann", 30) + pad("1 High St", 30) + pad("Lee", 30) +
           pad("Dover", 30) + pad("Kent", 30) + pad("CT1 2AB", 8) + notes + pad("01304 1", 14);
  }

  /// Starts on a register of these people and goes to its menu.
  void openNames(const Lines& lastNames) {
    // Record numbers follow the order of `lastNames`, starting at 1.
    std::string bytes;
    for (const std::string& lastName : lastNames) {
      bytes += person(lastName);
    }
    files.write("names", bytes);
    start(zbl::program());
    type("n\n");
  }

  /// `texts` and a person's record, which starts in row `top`.
  static std::string withPerson(int top, const std::string& lastName,
                                std::vector<PlacedOnScreen> texts) {
    // The notes are split after 70 characters because they start in column 11 and the first row
    // ends at column 80. The other 80 characters fill the next row.
    texts.insert(texts.end(), {{top, 1, "Name      " + lastName},
                               {top + 2, 11, "Ann"},
                               {top + 4, 1, "Address   1 High St"},
                               {top + 6, 11, "Lee"},
                               {top + 8, 11, "Dover"},
                               {top + 10, 11, "Kent"},
                               {top + 12, 11, "CT1 2AB"},
                               {top + 14, 1, "Telephone 01304 1"},
                               {top + 16, 1, "Notes     " + notes.substr(0, 70)},
                               {top + 17, 1, notes.substr(70)}});
    return screenOf(texts);
  }
};

TEST_F(CertificatesNames, TheMenuIsReachedFromOptionsAndItsExitEndsTheProgram) {
  open(0);
  type("n\n");
  EXPECT_EQ(screen(), screenOf({{3, 32, "NAMES and ADDRESSES"},
                                {4, 32, "==================="},
                                {6, 31, "Additional    -     A"},
                                {8, 31, "Retrieve      -     R"},
                                {10, 31, "Modify        _     M"},
                                {12, 31, "Search        -     S"},
                                {14, 31, "List          -     L"},
                                {16, 31, "Index         -     I"},
                                {18, 31, "Exit          -     E"},
                                {19, 31, repeated("_", 21)},
                                {21, 24, "Select option (a, r, m, s, l, i, e)"}}));
  // This exit ends the program and doesn't go back to OPTIONS, from which the menu was reached.
  type("e\n");
  EXPECT_EQ(run->exitStatus(), 0);
  EXPECT_EQ(screen(), "");
}

TEST_F(CertificatesNames, AdditionalStoresTheNotesBeforeTheTelephone) {
  openNames({"Hill"});
  // Each text is followed by a second answer, usually a bare Enter, and the comma given after
  // "Smith" changes nothing. The notes are typed 8 characters too long without Enter, so the
  // screen shows that the surplus is dropped at once.
  type("a\nSmith\n,\nAnn\n\n1 High St\n\nLee\n\nDover\n\nKent\n\nCT1 2AB\n\n01304 1\n\n" + notes +
       "too long");
  EXPECT_EQ(screen(), screenOf({{1, 27, "ENTERING NAMES and ADDRESSES"},
                                {3, 1, "Record No.        2"},
                                {5, 1, "Last name         Smith"},
                                {7, 1, "First name(s)     Ann"},
                                {9, 1, "Address           1 High St"},
                                {11, 1, "Address           Lee"},
                                {13, 1, "Address           Dover"},
                                {15, 1, "Address           Kent"},
                                {17, 1, "Post code         CT1 2AB"},
                                {19, 1, "Telephone         01304 1"},
                                {21, 1, "Notes     " + notes.substr(0, 70)},
                                {22, 1, notes.substr(70)}}));
  type("\n\n");
  // The telephone is asked for before the notes but stored behind them.
  EXPECT_EQ(files.read("names"), person("Hill") + person("Smith"));
  EXPECT_EQ(row(24), "Entry completed");
  EXPECT_EQ(prompt(), "Enter another name/address (Y or N)  ");
  EXPECT_EQ(colourAt({25, 1}), colour::lightGreen);
  // A bare Enter counts as yes and opens the form for the next record.
  type("\n");
  EXPECT_EQ(row(3), "Record No.        3");
}

TEST_F(CertificatesNames, RetrieveShowsARecordOrAnEmptyOneBeyondTheCount) {
  openNames({"Hill", "Smith"});
  type("r\n");
  EXPECT_EQ(screen(), screenOf({{1, 28, "RETRIEVE NAME AND ADDRESS"},
                                {3, 1, "Number of names and addresses:  2"},
                                {5, 1, "Select number of name/address"}}));
  type("2\n");
  EXPECT_EQ(screen(), withPerson(4, "Smith",
                                 {{1, 1, "Selected name/address:  2"},
                                  {24, 1, "Another name/address (Y or N)"}}));
  // Enter asks for another, and record 3 of 2 is shown with its labels but no name instead of
  // being refused.
  type("\n3\n");
  EXPECT_EQ(row(4), "Name");
}

TEST_F(CertificatesNames, ModifyTakesWholeLinesOverARecordThatExists) {
  openNames({"Hill", "Smith"});
  // Unlike Retrieve, Modify refuses a number beyond the count and asks again.
  type("m\n3\n");
  EXPECT_EQ(screen(), screenOf({{1, 27, "MODIFY NAME and ADDRESS"},
                                {3, 1, "Number of name and addresse:  2"},
                                {5, 1, "Select number of name/address 3"},
                                {6, 1, "Redo from start"},
                                {7, 1, "Select number of name/address"}}));
  // A record has nine fields to retype. The comma in the first is kept as part of the name, and
  // the eight empty answers leave the rest alone.
  type("1\nHill, Dr\n" + repeated("\n", 8));
  EXPECT_EQ(screen(), withPerson(3, "Hill, Dr",
                                 {{1, 1, "Modifying name/address no. 1"},
                                  {1, 37, "* * * * *"},
                                  {1, 54, "Press ENTER for no change"},
                                  {22, 1, "Modification completed"},
                                  {23, 1, "Modify another name/address (Y or N)"}}));
  // The single blank empties the third address line, so the pad of "d" to 60 covers that line as
  // well. "h" is the telephone, typed before the notes but expected after them.
  type("y\n2\na\nb\nc\nd\n \nf\ng\nh\n");
  EXPECT_EQ(cursor(), (Position{20, 1}));
  type("i, j\n");
  EXPECT_EQ(files.read("names"), person("Hill, Dr") + pad("a", 30) + pad("b", 30) + pad("c", 30) +
                                     pad("d", 60) + pad("f", 30) + pad("g", 8) + pad("i, j", 150) +
                                     pad("h", 14));
}

TEST_F(CertificatesNames, SearchFindsWholeLastNamesInAnyCase) {
  // "Smithson" is longer than the name sought and "Smi" shorter, so neither may be found, while
  // the same name in capitals must be.
  openNames({"Smith", "Smithson", "SMITH", "Smi"});
  type("s\n");
  EXPECT_EQ(screen(), blanks(30) + "SEARCH FOR A NAME\n\nEnter required name:");
  // The blanks around the name typed are ignored.
  type(" smith \n");
  EXPECT_EQ(screen(),
            joinRows({columns({{7, "Name"}, {37, "Address"}, {68, "Record"}}), "",
                      columns({{7, "Smith"}, {37, "1 High St"}, {68, "1"}}),
                      columns({{7, "SMITH"}, {37, "1 High St"}, {68, "3"}}), "", "",
                      "Retrieve or Modify entry, or return to Names/Addresses (R, M or N)"}));
}

TEST_F(CertificatesNames, ListPausesAfter20LinesAndRunsOnBeyondTheCount) {
  openNames(Lines(21, "Hill"));
  // The last Enter is held back so that the screen with both questions can be compared before the
  // list replaces it.
  type("l\n0\n22");
  EXPECT_EQ(screen(), screenOf({{1, 25, "LIST OF NAMES and ADDRESSES"},
                                {3, 1, "Number of name/address  21"},
                                {5, 1, "Commence name/address number 0"},
                                {7, 1, "End with name/address 22"}}));
  type("\n");
  // A start of 0 lists from record 1. Twenty lines then fill rows 3 to 22, and the pause stands in
  // row 24.
  EXPECT_EQ(row(3), columns({{4, "1"}, {10, "Hill"}, {43, "1 High St"}}));
  EXPECT_EQ(row(24), "Press Enter to continue");
  // Record 21 is the last one stored, so 22 appears as a number with nothing beside it.
  type("\n");
  EXPECT_THAT(
      screen(),
      EndsWith(joinRows({"Press Enter to continue",
                         columns({{4, "21"}, {10, "Hill"}, {43, "1 High St"}}), "   22", "",
                         "Return to Names/addresses, to Select a name or Index (N, S or I)"})));
}

TEST_F(CertificatesNames, TheIndexListsEveryNamesakeUpToTheEndForEachNameOfTheRange) {
  // The range 2 to 5 holds adams, Smith, Hill and Smith. Sorting puts capitals before small
  // letters, so adams comes last.
  openNames({"Hill", "adams", "Smith", "Hill", "Smith", "Hill"});
  type("i\n2\n5");
  EXPECT_EQ(row(1), blanks(30) + "INDEX OF NAMES");
  EXPECT_EQ(prompt(), "End with name/address number 5");
  type("\n");
  Lines rows{blanks(20) + "INDEX of NAMES and RECORD NUMBERS", ""};
  // For each name in the range all records from 1 to the end, 5, are searched. Hill therefore also
  // brings up record 1, which lies before the range, but not 6. Smith is in the range twice, so
  // its two records are listed twice.
  for (const auto& [lastName, number] : {std::pair{"Hill", "1"},
                                         {"Hill", "4"},
                                         {"Smith", "3"},
                                         {"Smith", "5"},
                                         {"Smith", "3"},
                                         {"Smith", "5"},
                                         {"adams", "2"}}) {
    rows.push_back(columns({{20, lastName}, {54, number}}));
  }
  rows.insert(rows.end(), {"", "Return to Names/addresses or to Select a name (N or S)"});
  EXPECT_EQ(screen(), joinRows(rows));
  // An empty answer here ends the program, where "n" and "s" would lead to other screens.
  type("\n");
  EXPECT_EQ(run->exitStatus(), 0);
  EXPECT_EQ(screen(), "");
}

TEST_F(CertificatesNames, TheIndexPausesAfter20NamesAndStopsAtTheLastRecord) {
  // The two namesakes make 4 lines out of 2 names, which tells a pause counted in names from one
  // counted in lines.
  Lines lastNames(2, "Abel");
  for (int number = 3; number <= 250; ++number) {
    // The names run from "Name 997" for record 3 down to "Name 750" for record 250, so the sorted
    // order is the reverse of the record order.
    lastNames.push_back("Name " + std::to_string(1000 - number));
  }
  openNames(lastNames);
  type("i\n1\n32767\n");
  // The first 20 names are Abel twice and then Name 750 to Name 767. The last of them belongs to
  // record 1000 - 767 = 233.
  EXPECT_THAT(screen(),
              EndsWith(columns({{20, "Name 767"}, {54, "233\n\nPress Enter to continue"}})));
  // 250 names make 12 full pages of 20 and 10 names over. Twelve Enters therefore reach the final
  // question, although the range asked for went up to 32767.
  type(repeated("\n", 12));
  EXPECT_THAT(screen(), HasSubstr(columns({{20, "Name 997"}, {54, "3\n\nReturn to Names"}})));
}

TEST_F(CertificatesNames, EachAnswerLeadsToItsScreen) {
  const std::string menu = "Select option (a,";
  const std::string search = "s\nHill\n";
  // The start lies after the end, so nothing is listed and the closing question comes at once,
  // without a pause. The index below does the same.
  const std::string list = "l\n2\n1\n";
  const std::string index = "i\n2\n1\n";
  // Pairs the keys typed with a text that only the right screen shows. An empty answer at the menu
  // opens the entry form, 0 or no number goes back to the menu, and letters work in both cases.
  // After a search, Enter leads to the list; after the list, an unlisted letter leads to the
  // index.
  const std::pair<std::string, std::string> cases[] = {{"\n", "ENTERING"},
                                                       {"a\n" + repeated("\n", 18) + "N\n", menu},
                                                       {"r\n\n", menu},
                                                       {"r\n1\nn\n", menu},
                                                       {"m\n0\n", menu},
                                                       {"m\n1\n" + repeated("\n", 9) + "n\n", menu},
                                                       {search + "R\n", "RETRIEVE"},
                                                       {search + "m\n", "MODIFY"},
                                                       {search + "n\n", menu},
                                                       {search + "\n", "LIST OF NAMES"},
                                                       {list + "n\n", menu},
                                                       {list + "s\n", "RETRIEVE"},
                                                       {list + "x\n", "INDEX OF NAMES"},
                                                       {index + "n\n", menu},
                                                       {index + "s\n", "RETRIEVE"}};
  for (const auto& [keys, text] : cases) {
    // Writes the register anew and restarts the program, so the record added in one case can't
    // affect the next.
    openNames({"Hill"});
    type(keys);
    EXPECT_THAT(screen(), HasSubstr(text)) << keys;
  }
}

}  // namespace
}  // namespace suite::test
