/*
 * Checks what the register sends to the printer, which is the file LPT1 in the scratch directory.
 * The sheets helper builds the expected lines for 150 dogs, and the tests differ in heading and in
 * the records at which a new sheet begins. Between sheets the program waits for Enter, so the keys
 * must include one for each pause.
 */
#include "tests/register/register_test.h"

namespace suite::test {
namespace {

class RegisterPrinting : public RegisterTest {
 protected:
  /// The printout of dogs 1 to 150, whose later sheets start at the given records.
  static Lines sheets(int column, const std::string& heading, int second, int third) {
    Lines lines{columns({{3, "* * * DROVANTIC * * *"}, {column, heading}}), ""};
    for (int number = 1; number <= 150; ++number) {
      // The title comes once at the top, but the column heads come again at the start of each
      // sheet.
      if (number == 1 || number == second || number == third) {
        lines.push_back(
            "  Record                Name                  Registration - Breed No. - Etc");
        lines.push_back("");
      }
      lines.push_back(
          columns({{4, std::to_string(number)}, {15, name(number)}, {47, registration(number)}}));
    }
    return lines;
  }
};

TEST_F(RegisterPrinting, LaterSheetsOfTheRecordListHold59Lines) {
  open(dogs(150));
  type("g\n");
  expectBar(
      {"PRINTING",
       {"Total records", "Male records", "Female records", "Index", "Affix/prefix", "Options"},
       21,
       {6, 19},
       {7, 38},
       {11, 32}});
  type("\n1\n150\n");
  EXPECT_EQ(screen(),
            "   PRINTING RECORD LIST\n\n   Commence with record No. 1\n\n"
            "   End with record No. 150\n\n   Ready to print (Y or N)");
  type("n");
  EXPECT_FALSE(files.has("LPT1"));
  type("g\n\n1\n150\ny");
  EXPECT_EQ(screen(), "Insert paper - Press Enter to continue");
  // The first sheet has a title, column heads, an empty line after each, and 60 records: 4 + 60 =
  // 64 lines.
  EXPECT_EQ(printed().size(), 64U);
  type("\n\n");
  EXPECT_EQ(screen(), "   Printing complete\n\n   Press Enter to return to OPTIONS");
  // The second sheet holds records 61 to 119, which is 59, one fewer than the first.
  EXPECT_EQ(printed(), sheets(40, "RECORD LIST", 61, 120));
}

TEST_F(RegisterPrinting, MalesAndFemalesArePrintedApart) {
  std::vector<Animal> animals = dogs(151);
  animals[150].sex = "Female";
  open(animals);
  type("g\nb\n1\n160\ny");
  EXPECT_EQ(screen(), "Press Enter to continue");
  type("\n\n\n");
  EXPECT_EQ(printed(), sheets(38, "RECORD LIST: MALES", 61, 120));
  // A printout is added to the end of LPT1. Emptying the file first makes the five lines below
  // those of the female list alone: four of headings and one for record 151.
  files.write("LPT1", "");
  type("g\nc\n1\n160\ny");
  ASSERT_EQ(printed().size(), 5U);
  EXPECT_THAT(printed()[4], StartsWith("   151        Dog 151"));
}

TEST_F(RegisterPrinting, EverySheetOfTheAffixListHolds60Lines) {
  open(dogs(150));
  // OG is found in every "Dog" name whatever its case, so the whole database is printed.
  type("g\ne\n1\n160\nOG\ny");
  EXPECT_THAT(screen(), EndsWith("(Y or N)\n\n   Printing\n\nPress Enter to continue"));
  type("\n\n");
  EXPECT_EQ(screen(), "   Printing complete\n\nReturn to Options or Exit (O or E)");
  // Here the second sheet runs from 61 to 120, a full 60 records.
  EXPECT_EQ(printed(), sheets(36, "LIST of AFFFIXES or PREFIXES", 61, 121));
}

TEST_F(RegisterPrinting, TheIndexStopsAtTheLastRecordAndPausesAfter60Lines) {
  open({{"b"}, {"A"}});
  type("g\nd\n1\n3\n");
  EXPECT_EQ(screen(), "\n\nReady to print (Y or N)");
  type("y");
  EXPECT_EQ(screen(), "\n   Printing complete\n\n   Press Enter to return to Options");
  EXPECT_EQ(
      printed(),
      (Lines{columns({{6, "* * * DROVANTIC * * *"}, {38, "INDEX of STOCK"}}), "",
             columns({{6, "Record"}, {24, "Name"}, {48, "Registration - Breed - Etc."}}), "",
             columns({{7, "2"}, {15, pad("A", 63)}}), columns({{7, "1"}, {15, pad("b", 63)}})}));
  open(dogs(61));
  type("g\nd\n1\n61\ny");
  EXPECT_EQ(screen(), "\nInsert paper - Press Enter to continue");
  // The six lines of the first index are still in the file. The new one adds 4 lines of headings
  // and 60 entries before it pauses, with the 61st still to come.
  EXPECT_EQ(printed().size(), 6 + 64U);
}

TEST_F(RegisterPrinting, APrinterFaultIsNeverReportedAsComplete) {
  // Writing to /dev/full fails for lack of space, which the program must report as a lack of
  // paper.
  std::filesystem::create_symlink("/dev/full", files / "LPT1");
  open(dogs(2));
  type("g\n\n1\n2\ny");
  EXPECT_THAT(transcript(), Not(HasSubstr("complete")));
  expectFatalError("Out of paper", "DVCS");
}

}  // namespace
}  // namespace suite::test
