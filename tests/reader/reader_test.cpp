/*
 * Puts the manual readers through their keys, menus, printing and errors, on manuals made up for
 * each test. A manual is written first, then `start` runs a reader by name and `type` feeds it
 * keys. PLQDOC and CVADOC show the text at once, so their manual must be there before the start;
 * the others open with a menu, where `r` reads and `p` prints.
 */
#include "reader/program.h"
#include "tests/support/program_test.h"

namespace suite::test {
namespace {

const std::string statusLine = "      Text Control:-  ↑ ↓ Pgup Pgdn Home End     Exit: Esc";

std::string numberedLines(int count) {
  std::string text;
  for (int number = 1; number <= count; ++number) {
    text += "line " + std::to_string(number) + "\r\n";
  }
  return text;
}

using Reader = ProgramTest;

TEST_F(Reader, EachKeyMovesTheTopLineWithinItsLimits) {
  // A case holds the number of lines, the keys and the top line they lead to. A page shows 23
  // lines, so End goes to the count less 22: 30 gives 8. With 60 lines, End goes to 38, Page Up to
  // 15 and Up to 14. Down goes on until the last line stands at the top.
  const std::tuple<int, std::string, int> cases[] = {
      {10, pageDown + end + up + "x\n", 1},
      {10, repeated(down, 12), 10},
      {24, pageDown + end, 1},
      {30, pageDown + end + pageDown, 24},
      {30, end, 8},
      {30, end + pageUp, 1},
      {60, end + pageUp + up, 14},
      {60, pageDown + home, 1},
      {101, end, 79},
  };
  for (const auto& [lineCount, keys, top] : cases) {
    files.write("plq.doc", numberedLines(lineCount));
    start(reader::program("PLQDOC"));
    type(keys);
    std::vector<PlacedOnScreen> page{{25, 1, statusLine}};
    for (int number = top; number <= std::min(top + 22, lineCount); ++number) {
      page.push_back({number - top + 1, 1, "line " + std::to_string(number)});
    }
    EXPECT_EQ(screen(), screenOf(page)) << lineCount << " lines, from " << top;
  }
}

TEST_F(Reader, AViewerShowsItsManualAtOnceAndEndsOnEsc) {
  const std::tuple<std::string, std::string, Colour> viewers[] = {
      {"CVADOC", "CVA.DOC", colour::lightCyan}, {"PLQDOC", "plq.doc", colour::lightGreen}};
  for (const auto& [name, manual, statusColour] : viewers) {
    // A line may end with or without a carriage return, and the last needs no end. The 90
    // characters are cut at 80, not wrapped.
    files.write(manual, "one\n\n" + repeated("x", 90) + "\r\nlast");
    start(reader::program(name));
    EXPECT_THAT(screen(), StartsWith("one\n\n" + repeated("x", 80) + "\nlast\n\n"));
    EXPECT_EQ(colourAt({25, 7}), statusColour);
    type(esc);
    EXPECT_EQ(run->exitStatus(), 0);
    EXPECT_EQ(screen(), screenOf({{25, 1, statusLine}}));
  }
}

TEST_F(Reader, OnlyTheSecondMenuOffersExitAndItKeepsTheStatusLine) {
  files.write("qml.doc", "text");
  start(reader::program("QMLSDOC"));
  // Neither `e` nor Esc leaves the first menu, whose framed row is still there.
  type("e" + esc);
  EXPECT_EQ(row(20), "║" + pad(blanks(30) + "Select by Letter", 78) + "║");
  type("R" + esc);
  EXPECT_EQ(screen(), screenOf({{8, 17, repeated("* ", 24)},
                                {10, 20, "T O L V I S T A"},
                                {12, 27, repeated("▀", 26)},
                                {15, 38, "Options"},
                                {17, 34, "Read Teaxt   R"},
                                {18, 34, "Print Text   P"},
                                {19, 34, "Exit         E"},
                                {21, 32, "Select by Letter"},
                                {25, 1, statusLine}}));
  type("e");
  EXPECT_EQ(run->exitStatus(), 0);
}

TEST_F(Reader, PrintsAllOfAManualOnSheetsOf55Lines) {
  // Two lines and 383 make 385, exactly 7 sheets of 55. The reader still asks for paper after the
  // seventh, so it takes an eighth Enter to finish.
  files.write("ksmy.doc", repeated("y", 80) + "\r\n\r\n" + numberedLines(383));
  start(reader::program("KSMYDOC"));
  type("p");
  EXPECT_EQ(screen(), screenOf({{8, 5, "T O L V I S T A"},
                                {10, 5, "Printing: KELSAMY"},
                                {12, 5, "No. of text pages:  7"},
                                {14, 5, "Insert paper - Press Enter"}}));
  EXPECT_FALSE(files.has("LPT1"));
  type("\n");
  EXPECT_EQ(printed().size(), 55U);
  type(repeated("\n", 6));
  EXPECT_EQ(prompt(), "    Insert paper - Press Enter ");
  type("\n");
  EXPECT_THAT(screen(), EndsWith("pages:  7\n\n\nPrinting completed - Press Enter"));
  // A margin of five blanks leaves 75 of the 80 columns, so five of the 80 characters are dropped.
  Lines paper{blanks(5) + repeated("y", 75), blanks(80)};
  for (int number = 1; number <= 383; ++number) {
    paper.push_back(pad("     line " + std::to_string(number), 80));
  }
  EXPECT_EQ(printed(), paper);
}

TEST_F(Reader, AMissingOrEmptyManualIsReportedUnderTheModuleName) {
  const std::tuple<std::string, std::string, std::string> readers[] = {
      {"QMLSDOC", "qml.doc", "QMLSDOC"},  {"VYKDOC", "Vyk.doc", "DOC"},
      {"ZBLDOC", "Zbl.doc", "DOC"},       {"DVCSDOC", "dvcs.doc", "DVCSDOC"},
      {"KSMYDOC", "ksmy.doc", "KSMYDOC"}, {"CVADOC", "cva.doc", "DOC"},
      {"PLQDOC", "plq.doc", "DOC"}};
  for (const auto& [name, manual, module] : readers) {
    for (const char* message : {"File not found", "Input past end of file"}) {
      start(reader::program(name));
      if (name != "CVADOC" && name != "PLQDOC") {
        type("r");
      }
      expectFatalError(message, module);
      // The first round runs without a manual; this empty one is for the second.
      files.write(manual, "");
    }
  }
}

}  // namespace
}  // namespace suite::test
