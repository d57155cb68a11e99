/*
 * Checks the printouts by comparing both the screen and what reaches LPT1: the wording of each
 * kind, wrapping, page pauses, an empty result and a printer that fails. The full list and the
 * three matching printouts share the range questions but differ in their wording and in how they
 * end when nothing is printed.
 */
#include "tests/literature/literature_test.h"

namespace suite::test {
namespace {

using LiteraturePrinting = LiteratureTest;

const std::string lastQuestion = "Return to Options or Exit (O or E)";

TEST_F(LiteraturePrinting, TheListWrapsAt80ColumnsAndSendsNulsAsTheyAre) {
  open({ash});
  type("e\n");
  expectBar({"PRINTING",
             {"Literature", "Author", "Subject", "Year", "Options"},
             16,
             {7, 17},
             {8, 38},
             {11, 32}});
  // The first E leaves PRINTING by its Options item, the second opens it again. Answering N must
  // not even create the printer file.
  type("e\ne\n\n1\n2\nn");
  EXPECT_FALSE(files.has("LPT1"));
  type("e\n\n1\n2\ny");
  EXPECT_EQ(screen(), screenOf({{1, 24, "* * PRINTING LITERATURE LIST * *"},
                                {3, 1, "No. of records  1"},
                                {5, 1, "Commence with record No. 1"},
                                {7, 1, "End with record No. 2"},
                                {9, 1, "Ready to print (Y or N)"},
                                {11, 1, "No. of records:  2"},
                                {13, 1, lastQuestion}}));
  // Record 2 is past the end of the file and consists of NULs. They count as columns: 10 for the
  // number, 68 for the first name, a blank and one NUL of the second name fill the first 80. The
  // tag is not printed.
  EXPECT_EQ(printed(), (Lines{"* * CORVELLA * *", "", blanks(31) + "LITERATURE LIST", "",
                              ashLine(1), "", pad(" 2", 10) + nuls(68) + " " + nuls(1),
                              nuls(67) + "  " + nuls(6) + " " + nuls(4), nuls(64) + " " + nuls(15),
                              nuls(53) + " " + nuls(26), nuls(42) + "  " + nuls(36), nuls(32), "",
                              "", "No. of records:  2 "}));
  type("ey");
  EXPECT_EQ(run->exitStatus(), 0);
}

TEST_F(LiteraturePrinting, EachMatchingPrintoutHasItsOwnWording) {
  const struct {
    std::string keys, heading, lastRows, headLine, countLine;
  } printouts[] = {
      {"b\n1\n2\ncole\n", blanks(27) + "* * PRINTING AUTHOR * *",
       "number No. 2\n\nEnter required author: cole\n\n"
       "Ready to print (Y or N)\n\nNo. of records: 1",
       "LITERATURE for AUTHOR: cole", "No. of records: 1 "},
      {"c\n1\n2\nColour\nCOL\n", blanks(27) + "* * PRINTING SUBJECT * *",
       "No. 2\n\nEnter subject: Colour\n\nEnter subject code: COL\n\n"
       "Ready to print (Y or N)\n\nNo. of records:  1",
       "LITERATURE for SUBJECT: Colour", "No. of records:  1 "},
      {"d\n1\n2\n1985\n", blanks(28) + "* * PRINTING YEAR * *",
       "No. 2\n\nEnter required year: 1985\n\nReady to print (y or N)\n\nNo of records:  1",
       "LITERATURE for YEAR 1985", "No. of records:  1 "},
  };
  for (const auto& [keys, heading, lastRows, headLine, countLine] : printouts) {
    // The output is emptied before each case because it is compared as a whole. The first
    // reference matches none of the terms, so the printed line must carry number 2.
    files.write("LPT1", "");
    open({{"Other"}, ash});
    type("e\n" + keys + "Y");
    EXPECT_EQ(screen(),
              heading + "\n\nNo. of records  2\n\nCommence with record No. 1\n\nEnd with record " +
                  lastRows + "\n\n\n" + lastQuestion);
    EXPECT_EQ(printed(),
              (Lines{"* * CORVELLA * *", "", headLine, "", ashLine(2), "", "", countLine}));
  }
}

TEST_F(LiteraturePrinting, PausesAfterEvery15ReferencesOfEachPrintout) {
  open(std::vector(30, ash));
  type("e\n\n1\n7\nyo");
  // Seven references are printed first to show that the count towards a pause starts again with
  // each printout; carried over, it would pause after 8. The 4 are the rows of the new heading.
  const std::size_t before = printed().size() + 4;
  type("e\n\n1\n30\ny");
  EXPECT_EQ(row(11), "To be continued - insert paper, press Enter");
  // A reference takes two rows here, its text and an empty one, so 15 make 30. The pause comes
  // after the 30th as well, though just the total is left to print.
  EXPECT_EQ(printed().size(), before + 30);
  type("\n");
  EXPECT_EQ(screen(), "\nTo be continued - insert paper, press Enter");
  EXPECT_EQ(printed().size(), before + 60);
  type("\n");
  EXPECT_EQ(screen(), "\nNo. of records:  30\n\n" + lastQuestion);
  EXPECT_EQ(printed().size(), before + 62);
}

TEST_F(LiteraturePrinting, OnlyAMatchingPrintoutSaysThatNothingWasFound) {
  open({ash});
  type("e\nc\n1\n1\nHealth\nvet\nye");
  EXPECT_THAT(screen(), EndsWith("No. of records:  0\n\nCannot find vet - check spelling\n\n"
                                 "Press O to return to Options"));
  EXPECT_EQ(printed(), (Lines{"* * CORVELLA * *", "", "LITERATURE for SUBJECT: Health", "", "",
                              "No. of records:  0 "}));
  // A range from 5 to 1 gives 1 - 5 + 1 = -3. The full list prints that as its total and goes on
  // to the usual question, without a message about spelling.
  type("oe\n\n5\n1\ny");
  EXPECT_THAT(screen(), EndsWith("No. of records: -3\n\n" + lastQuestion));
}

TEST_F(LiteraturePrinting, APrinterFaultEndsTheRun) {
  open({ash});
  // On Linux a write to /dev/full fails for want of space, so the link makes the printer fail once
  // output is written.
  std::filesystem::create_symlink("/dev/full", files / "LPT1");
  type("e\n\n1\n1\ny");
  expectFatalError("Out of paper", "CVA");
}

}  // namespace
}  // namespace suite::test
