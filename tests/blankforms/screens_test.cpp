/*
 * Types keys into the blank forms program and compares the screen, prompt, colours, cursor and
 * files with what they should be. The fixture starts the program before each test, and tests that
 * go through several cases start it again for each, so that every case begins at the main
 * question. Files are kept in the test's own directory, where LPT1 stands for the printer.
 */
#include "blankforms/program.h"
#include "common/screens/title_screen.h"
#include "tests/support/program_test.h"

namespace suite::test {
namespace {

const std::string mainPrompt = "Address, Dotted, Lined certificate or Exit (Enter a, d, l or e) ";
const std::string another = "Print another certificate?  (Enter y or n) ";

// The whole main screen as it looks on every return to it. As the entire screen is compared, a
// piece of the frame left over would fail the test.
const std::string unframedMainScreen = screenOf({{3, 7, std::string{publisherLine}},
                                                 {5, 28, std::string{versionLine}},
                                                 {10, 32, "* * * * * * * *"},
                                                 {12, 32, "YARVENIK"},
                                                 {14, 32, repeated("▀", 15)},
                                                 {19, 8, "* * YARVENIK * *"},
                                                 {21, 8, mainPrompt}});

class BlankFormsScreens : public ProgramTest {
 protected:
  BlankFormsScreens() { start(vyk::program()); }

  // Copies rows 1 to `top` - 1, so a `top` of 17 gives 16 rows. It has to be called before the
  // keys that change the screen.
  Lines rowsAbove(int top) const {
    Lines rows;
    for (int number = 1; number < top; ++number) {
      rows.push_back(row(number));
    }
    return rows;
  }
};

TEST_F(BlankFormsScreens, OnlyTheFirstMainScreenIsFramed) {
  // One frame character and 30 blanks put the word in column 32, where the unframed screen has it
  // too. The 30 and 48 make 78 columns between the two sides.
  EXPECT_EQ(row(12), "║" + blanks(30) + pad("YARVENIK", 48) + "║");
  EXPECT_EQ(row(23), "╚" + repeated("═", 78) + "╝");
  EXPECT_EQ(colourAt({14, 32}), colour::lightRed);
  EXPECT_EQ(colourAt({19, 8}), colour::lightMagenta);
  EXPECT_EQ(colourAt({21, 8}), colour::lightGreen);
  // Starting the program must not create a file.
  EXPECT_TRUE(std::filesystem::is_empty(files.path()));
  // Two ways back to the main screen: an address accepted with "y", and a certificate printed with
  // another one wanted. The second runs on in the same program as the first.
  for (const std::string keys : {"a\n\n\n\n\n\ny\n", "d\nb\ny\ny\n"}) {
    type(keys);
    EXPECT_EQ(screen(), unframedMainScreen) << keys;
  }
  type("e\n");
  EXPECT_EQ(run->exitStatus(), 0);
  EXPECT_EQ(screen(), "");
}

TEST_F(BlankFormsScreens, TheAddressIsSavedBeforeItsQuestion) {
  type("a\n Mrs Hill \n1 High St\n\nKent\n" + repeated("x", 30) + "\n");
  // The blanks around the name are dropped, 30 letters are cut to 25, and the third line, which
  // was never filled, is stored as nuls and not as blanks.
  const std::string saved =
      pad("Mrs Hill", 25) + pad("1 High St", 25) + nuls(25) + pad("Kent", 25) + repeated("x", 25);
  // The question whether the address is correct is still open here, so the file was written before
  // the answer.
  EXPECT_EQ(files.read("address"), saved);
  // "n" goes back to the first line, with the cursor right behind "Name: ".
  type("n\n");
  EXPECT_EQ(cursor(), (Position{18, 7}));
  // Five empty answers keep all five lines. The third is empty, so row 20 is missing from the
  // expected screen.
  type("\n\n\n\n\n");
  EXPECT_EQ(screen(),
            screenOf({{1, 7, std::string{publisherLine}},
                      {3, 28, std::string{versionLine}},
                      {6, 33, "YARVENIK"},
                      {8, 33, repeated("▀", 15)},
                      {14, 1, "Please answer the following exactly as you wish these to appear"},
                      {16, 1, "Not more than 25 characters for each of five lines"},
                      {18, 1, "Name: Mrs Hill"},
                      {19, 1, "Address: 1 High St"},
                      {21, 10, "Kent"},
                      {22, 10, repeated("x", 25)},
                      {24, 1, "Correct? (Enter y or n)"}}));
  EXPECT_EQ(colourAt({1, 7}), colour::lightCyan);
  EXPECT_EQ(colourAt({14, 1}), colour::lightGreen);
  EXPECT_EQ(files.read("address"), saved);
}

TEST_F(BlankFormsScreens, BlanksEmptyALineAndEnterKeepsIt) {
  type("a\nAnn\nFarm\nDover\nKent\nCT1\nn\n \n\n   \n\n \n");
  EXPECT_EQ(files.read("address"), blanks(25) + pad("Farm", 50) + pad("Kent", 50));
}

TEST_F(BlankFormsScreens, OnlyTheExactLowerCaseLetterChooses) {
  // A capital isn't read as its small letter. At the main question it leads to the address, at the
  // choice of certificate to A, and after the address "Y" leads on to the dotted certificates.
  // Blanks around a letter don't matter, as " l " shows.
  const std::pair<std::string, std::string> cases[] = {
      {"E\n", "Name: "},
      {"D\n", "Name: "},
      {"\n", "Name: "},
      {"a\n\n\n\n\n\nY\n", "Print Dotted certificate A, B or EXIT (Enter a, b or e) "},
      {" l \n", "Print Lined certificate A, B or EXIT (Enter a, b or e) "},
      {"d\nB\n", "Ready to print certificate A? (Enter y or n) "},
      {"d\nb\n", "Ready to print certificate B?  (Enter y or n) "},
      {"l\nE\n", "Ready to print certificate A?  (Enter y or n) "},
      {"l\nb\n", "Ready to print certificate B?  (Enter y or n) "}};
  for (const auto& [keys, expected] : cases) {
    start(vyk::program());
    type(keys);
    EXPECT_EQ(prompt(), expected) << keys;
  }
}

TEST_F(BlankFormsScreens, TheQuestionsKeepToTheirWindow) {
  // `top` is the first row that the questions may change: 17 for dotted and 13 for lined
  // certificates.
  for (const auto& [style, top] : {std::pair{"d\n", 17}, {"l\n", 13}}) {
    start(vyk::program());
    Lines rows = rowsAbove(top);
    type(style);
    // Both questions stand in the same row, so the second has replaced the first and not been
    // written below it.
    EXPECT_EQ(cursor().row, top + 3);
    type("b\n");
    EXPECT_EQ(cursor().row, top + 3);
    type("y\n");
    // The resize adds empty rows up to row 24. For dotted certificates rows 1 to 16 must be as
    // they were and rows 17 to 24 empty, with the question in row 25.
    rows.resize(24);
    rows.push_back(another);
    EXPECT_EQ(screen(), joinRows(rows));
    EXPECT_EQ(colourAt({25, 1}), colour::lightGreen);
  }
}

TEST_F(BlankFormsScreens, DecliningEndsTheProgramWithoutClearingTheScreen) {
  // The ways out are EXIT at the choice, a capital "Y" when asked to print, which counts as no,
  // and a capital "Y" when asked for another.
  for (const std::string keys : {"d\ne\n", "l\na\nY\n", "d\nb\ny\nY\n"}) {
    // Checked at the start of each pass, this shows that the cases before it printed nothing. The
    // case that does print must therefore stay last.
    EXPECT_FALSE(files.has("LPT1"));
    start(vyk::program());
    type(keys);
    EXPECT_EQ(run->exitStatus(), 0) << keys;
    EXPECT_THAT(row(12), HasSubstr("YARVENIK"));
  }
}

TEST_F(BlankFormsScreens, APrinterFaultIsReported) {
  // /dev/full can be opened, but each write to it fails for lack of space, which makes the fault
  // happen without a printer.
  std::filesystem::create_symlink("/dev/full", files / "LPT1");
  type("d\na\ny\n");
  expectFatalError("Out of paper", "VYK");
}

}  // namespace
}  // namespace suite::test
