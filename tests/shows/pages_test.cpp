#include "tests/shows/shows_test.h"

namespace suite::test {
namespace {

using ShowsPages = ShowsTest;

/// Tibby's page from line `first` on, as the editor shows it.
std::string halfPage(int first, std::map<int, std::string> lines) {
  std::vector<PlacedOnScreen> texts{
      {1, 30, "* * PELQUOR * *"},
      {2, 1, columns({{1, "Tibby"}, {38, "Sex: Female"}, {60, "Born: 01/02/2020"}})},
      {3, 1, columns({{35, "Colour: Blue"}, {56, "Breed No: 16a"}})},
      {4, 1,
       columns({{4, "Date"}, {16, "Show/Venue"}, {31, "Class"}, {45, "Judge"}, {60, "Award"}})}};
  for (int number = first; number < first + 19; ++number) {
    texts.push_back({6 + number - first, 1, pad(std::to_string(number), 3) + lines[number]});
  }
  return screenOf(texts);
}

TEST_F(ShowsPages, APageIsFilledOverBothHalvesStoredAtTheAnimalsNumberAndReopened) {
  open({"Tom", "Tibby Two", "Tibby", "TIBBY"});
  std::map<int, std::string> lines{
      {1, "  1/5/24, \"York\""}, {19, repeated("x", 77)}, {20, "-10"}, {38, "Last"}};
  // The name is matched as a whole, without regard to case or outer blanks, and the first match
  // wins: record 3, not Tibby Two or the later TIBBY. The -10 must be stored as text and not taken
  // for the -1 that gives up.
  type("d\n tIBBY \n" + lines[1] + enters(18) + lines[19] + "\n-10" + enters(18) + "Last");
  EXPECT_EQ(files.read("showbase.dat"), "");
  type("\n");
  EXPECT_EQ(files.read("showbase.dat"), nuls(2 * 2926) + page(lines));
  EXPECT_EQ(screen(),
            screenOf({{8, 1, "* * PELQUOR * *"}, {10, 1, "Return to Options or Exit (O or E)"}}));

  type("od\nTibby\n");
  EXPECT_EQ(screen(), halfPage(1, lines));
  EXPECT_EQ(colourAt({4, 4}), colour::yellow);
  type(enters(19));
  EXPECT_EQ(screen(), halfPage(20, lines));
  EXPECT_EQ(cursor(), (Position{6, 4}));
  type(" " + enters(19) + "od\nTom\nFirst" + enters(38));
  lines[20] = "";
  EXPECT_EQ(files.read("showbase.dat"), page({{1, "First"}}) + nuls(2926) + page(lines));
  type("ey");
  EXPECT_EQ(run->exitStatus(), 0);
}

TEST_F(ShowsPages, MinusOneLeavesThePageUnsavedFromEitherHalf) {
  open({"Tibby"});
  files.write("showbase.dat", page({{1, "Kept"}}));
  for (const int linesPassed : {1, 37}) {
    type("d\nTibby\nLost" + enters(linesPassed) + "-1\no");
    EXPECT_EQ(row(1), blanks(33) + "* * PELQUOR * *");
    EXPECT_EQ(files.read("showbase.dat"), page({{1, "Kept"}}));
  }
}

TEST_F(ShowsPages, TypingThatRunsOverTheRowLeavesEveryLineInItsPlace) {
  // After the rubbing out at least 77 characters are left in each case, for instance 90 - 13 = 77
  // and 255 - 155 = 100, so the stored line is always 77 long. With its number, a line of 255
  // takes four rows of 80.
  const struct {
    int line, typed, rubbedOut;
  } cases[] = {{1, 78, 0},     {1, 90, 13},  {17, 255, 0}, {18, 255, 178},
               {18, 255, 155}, {19, 200, 0}, {37, 200, 0}};
  for (const auto& [line, typed, rubbedOut] : cases) {
    SCOPED_TRACE(::testing::Message() << typed << " characters on line " << line);
    // The line below already holds text, which would show any damage from the overflow.
    std::map<int, std::string> lines{{line + 1, "Old"}};
    open({"Tibby"});
    files.write("showbase.dat", page(lines));
    type("d\nTibby\n" + enters(line - 1) + repeated("x", typed) + repeated("\b", rubbedOut) + "\n");
    lines[line] = repeated("x", 77);
    EXPECT_EQ(screen(), halfPage(line < 19 ? 1 : 20, lines));
    EXPECT_EQ(prompt(), pad(std::to_string(line + 1), 3));
    type("New" + enters(38 - line));
    lines[line + 1] = "New";
    EXPECT_EQ(files.read("showbase.dat"), page(lines));
  }
}

TEST_F(ShowsPages, AnUnknownNameCanBeTriedAgainOrGivenUp) {
  // The second name is all NULs: an empty answer must not find it, just as Tib must not find
  // Tibby.
  open({"Tibby", nuls(30)});
  const std::pair<std::string, std::string> items[] = {{"d\n", "* * PELQUOR * *"},
                                                       {"e\n", "* * PRINTING PELQUOR * *"}};
  for (const auto& [item, heading] : items) {
    type(item + "Tib\nt");
    EXPECT_EQ(screen(), screenOf({{8, 1, heading}, {10, 1, "Enter Name:"}}));
    type("\n");
    EXPECT_EQ(row(10), "Cannot find name - Try again  or Options (T or O)");
    type("o");
    EXPECT_EQ(barHeading(), "OPTIONS");
  }
}

TEST_F(ShowsPages, APageIsPrintedAs49Lines) {
  open({"Tom", "Tibby"});
  files.write("showbase.dat", page({{1, "Tom's"}}) + page({{1, "First"}, {38, "Last"}}));
  type("e\ntibby\nn");
  EXPECT_FALSE(files.has("LPT1"));
  type("e\ntibby\ny");
  EXPECT_EQ(screen(), screenOf({{8, 1, "* * PRINTING PELQUOR * *"},
                                {10, 1, "Enter Name: tibby"},
                                {12, 1, "Ready to print (Y or N)"},
                                {14, 1, "Return to Options or Exit (O or E)"}}));
  Lines paper{
      "* * PELQUOR * *",
      "",
      blanks(29) + "* * PELQUOR * *",
      "",
      columns({{1, "Tibby"}, {38, "Sex: Female"}, {60, "Born: 01/02/2020"}}),
      "",
      columns({{35, "Colour: Blue"}, {56, "Breed No: " + pad("16a", 12)}}),
      "",
      columns({{4, "Date"}, {18, "Show/Venue"}, {36, "Class"}, {44, "Judge"}, {60, "Award"}}),
      repeated("_", 76),
      "",
      pad("First", 77)};
  paper.resize(48, nuls(77));
  paper.push_back(pad("Last", 77));
  EXPECT_EQ(printed(), paper);
}

}  // namespace
}  // namespace suite::test
