/*
 * Runs single questions and menus as scripted steps, then types keys and compares the screen,
 * colours, cursor and stored value. startSteps runs the code up to where it needs keys, and type
 * lets it go on, so the local variables it fills must outlive the typing.
 */
#include "common/screens/entry_field.h"
#include "common/screens/number_questions.h"
#include "common/screens/retyping.h"
#include "tests/support/kit_test.h"

namespace suite::test {
namespace {

using ScreenKit = KitTest;

TEST_F(ScreenKit, TheHighlightFollowsArrowsAndLettersAndOnlyEnterChooses) {
  const OptionBar bar{.heading = "PETS",
                      .items = {"Dog", "Cat", "Cavy"},
                      .itemWidth = 12,
                      .boxRows = {7, 17},
                      .headingAt = {8, 37},
                      .firstItemAt = {12, 32}};
  int chosen = -1;
  startSteps([&](Console& console) { chosen = bar.chooseIndex(console); });
  expectBar(bar);
  EXPECT_FALSE(isCursorVisible());
  // Up from the first row wraps to the last, and Down from there to the first. Letters go by
  // position and not by initial: b is the second item, Cat, and d has no item, so it and the keys
  // after it leave the highlight alone.
  const std::pair<std::string, int> moves[] = {
      {up, 14}, {down, 12}, {"b", 13}, {"d1@" + pageDown + esc, 13}, {"C", 14}};
  for (const auto& [keys, highlighted] : moves) {
    type(keys);
    for (const int number : {12, 13, 14}) {
      const bool current = number == highlighted;
      EXPECT_EQ(colourAt({number, 32}), current ? colour::yellowOnRed : colour::white);
      EXPECT_EQ(colourAt({number, 43}), current ? colour::yellowOnRed : colour::lightGreen);
    }
  }
  type("\n");
  EXPECT_EQ(chosen, 2);
  EXPECT_EQ(screen(), "");
}

TEST_F(ScreenKit, AnEntryBoxTakesItsWidthInPlainCharactersAndNeedsASecondEnter) {
  FixedText<4> field;
  startSteps([&](Console& console) { EntryField{}.fill(console, {3, 10}, field); });
  EXPECT_EQ(colourAt({3, 13}), colour::blackOnWhite);
  EXPECT_EQ(colourAt({3, 14}).paper, Hue::Black);
  // Backspace in the empty box, é, Esc and Up do nothing. The box is full after a,cd, so e and f
  // are lost, and the last Backspace takes off the d.
  type("\baé" + esc + up + ",cdef\b");
  EXPECT_EQ(screen(), screenOf({{3, 10, "a,c"}}));
  EXPECT_EQ(cursor(), (Position{3, 13}));
  EXPECT_EQ(colourAt({3, 14}), colour::blackOnWhite);
  // Text between the two Enters is not stored, but a comma in it brings "Redo from start", and one
  // more line has to be entered.
  type("\nx,");
  EXPECT_FALSE(isCursorVisible());
  EXPECT_EQ(colourAt({3, 13}), colour::lightGreen);
  type("\n");
  EXPECT_EQ(row(4), "Redo from start");
  type("dropped\n");
  EXPECT_EQ(field.view(), "a,c ");
  EXPECT_EQ(screen(), screenOf({{3, 10, "a,c"}}));
}

TEST_F(ScreenKit, ARetypedFieldShowsOnlyWhatWasTakenAndTheOldLettersBehindIt) {
  // What is typed covers the old letters, and the text as taken is then shown over it: the two
  // blanks after Max hide the t and e of Buster, which leaves the r. An empty answer or one of
  // blanks keeps the field.
  const struct {
    std::string keys, stored, shown;
  } cases[] = {
      {"Max", "Max   ", "Maxter"},
      {"Max  ", "Max   ", "Max  r"},
      {"  Max", "Max   ", "Max  r"},
      {"Maximilian", "Maximi", "Maximi"},
      {repeated("x", 255), "xxxxxx", "xxxxxx"},
      {"Maximilian" + esc + "Bo", "Bo    ", "Bo    "},
      {"A, B\nAB", "AB    ", "AB  er"},
      {"Max\b\b\b", "Buster", "Buster"},
      {"  ", "Buster", "Buster"},
  };
  for (const auto& [keys, stored, shown] : cases) {
    FixedText<6> field{"Buster"};
    startSteps([&](Console& console) {
      console.at({23, 1}).line("[", field, "] Sex");
      console.line("Born");
      retype(console, {23, 2}, field);
    });
    type(keys + "\n");
    EXPECT_EQ(field.view(), stored) << keys;
    EXPECT_EQ(screen(), screenOf({{23, 1, "[" + shown + "] Sex"}, {24, 1, "Born"}})) << keys;
    EXPECT_EQ(cursor(), (Position{24, 1})) << keys;
  }
}

TEST_F(ScreenKit, ARetypedNumberIsShownAsItWasTaken) {
  // The 7 covers just the 1 of 123, and 0 keeps the old number. 7.5 rounds to 8, and a number too
  // big for 16 bits is asked for again.
  const std::pair<std::string, std::string> cases[] = {
      {"7", "723"}, {"0", "123"}, {"7.5", "8"}, {"1e3", "1000"}, {"1234567890\n9", "9"}};
  for (const auto& [keys, shown] : cases) {
    Int16Field field;
    field = 123;
    startSteps([&](Console& console) {
      console.line(field, Column{9}, "Dam");
      retypeNumber(console, {1, 2}, field);
    });
    type(keys + "\n");
    EXPECT_EQ(screen(), columns({{2, shown}, {9, "Dam"}})) << keys;
  }
}

TEST_F(ScreenKit, BackspaceCrossesTheRowBoundaryOfALongBox) {
  FixedText<150> notes;
  startSteps([&](Console& console) { EntryField{}.fill(console, {22, 11}, notes); });
  // Row 22 has 70 cells from column 11, so the 71st a is in row 23, and two Backspaces lead back
  // to column 80 with 69 left.
  type(repeated("a", 71) + "\b\b");
  EXPECT_EQ(cursor(), (Position{22, 80}));
  // Only 81 of these fit, since 69 + 81 = 150; the c then replaces the last.
  type(repeated("b", 90) + "\bc");
  EXPECT_EQ(screen(),
            screenOf({{22, 11, repeated("a", 69) + "b"}, {23, 1, repeated("b", 79) + "c"}}));
  EXPECT_EQ(colourAt({24, 1}).paper, Hue::Black);
  type("\n\n");
  EXPECT_EQ(notes.view(), repeated("a", 69) + repeated("b", 80) + "c");
}

TEST_F(ScreenKit, RecordNumbersThatCouldDoHarmAreRefused) {
  using Question = std::optional<RecordNumber> (*)(Console&, std::string_view, int);
  // askRecord takes numbers up to 32767, or up to the count if that is greater; askExistingRecord
  // stops at the count. With 5 records, 5.5 rounds to 6 and is refused, while 5.4 is taken as 5.
  // An answer of 0.4 rounds to 0 and gives no record, but -0.2 is refused.
  const struct {
    Question question;
    int count;
    std::string refused;
    std::string taken;
    int record;
  } cases[] = {
      {askRecord, 5, "-1\n-0.2\n32768\n1e30\n", "32767\n", 32767},
      {askRecord, 40000, "40001\n", "40000\n", 40000},
      {askRecord, 5, "", "0.4\n", 0},
      {askExistingRecord, 5, "6\n5.5\n-1\n", "5.4\n", 5},
      {askExistingRecord, 0, "1\n", "\n", 0},
  };
  for (const auto& test : cases) {
    std::optional<RecordNumber> answer;
    startSteps([&](Console& console) { answer = test.question(console, "No. ", test.count); });
    type(test.refused + test.taken);
    EXPECT_TRUE(hasEnded());
    EXPECT_EQ(answer.has_value(), test.record != 0);
    EXPECT_EQ(answer.value_or(0).whole(), test.record) << test.taken;
  }
}

TEST_F(ScreenKit, ARangeStartsAtOneAndCannotBeEndless) {
  RecordRange range;
  startSteps([&](Console& console) { range = askRange(console, "From ", "To ", 10); });
  // The start -7 is taken and becomes 1, but an end that does not fit 16 bits is refused. 20 is
  // allowed although the count is 10.
  type("-7\n32768\n-1e9\n20\n");
  EXPECT_EQ(screen(), "From -7\n\nTo 32768\nRedo from start\nTo -1e9\nRedo from start\nTo 20");
  EXPECT_EQ(range.first.whole(), 1);
  EXPECT_EQ(range.last.whole(), 20);
}

TEST_F(ScreenKit, ALinkIsKeptByZeroAndClearedByMinusOne) {
  // These are the stored link, the keys and the result. 7.5 and 6.5 go to their even neighbours 8
  // and 6, and a stored -1 becomes 0 even on a plain Enter.
  const std::tuple<int, std::string, int> cases[] = {{9, "\n", 9},
                                                     {9, "0\n", 9},
                                                     {9, "-1\n", 0},
                                                     {-1, "\n", 0},
                                                     {9, "7.5\n", 8},
                                                     {9, "6.5\n", 6},
                                                     {9, "32768\n-32769\n-2\n", -2}};
  for (const auto& [stored, keys, result] : cases) {
    ParentLink link;
    link = stored;
    startSteps([&](Console& console) { retypeLink(console, {1, 1}, link); });
    type(keys);
    EXPECT_EQ(link, result) << keys;
  }
}

}  // namespace
}  // namespace suite::test
