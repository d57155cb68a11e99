/*
 * Checks console and printer output, windows, typed entries and the Esc trap. Each test hands
 * startSteps a function that acts as the program, then types keys and compares the screen, the
 * printed lines or the captured answers.
 */
#include "common/console/typed_entry.h"
#include "tests/support/kit_test.h"

namespace suite::test {
namespace {

using ConsoleTest = KitTest;

TEST_F(ConsoleTest, Column80DoesNotItselfStartANewRow) {
  startSteps([](Console& console) {
    // Exactly 80 characters followed by the line end use one row, while the 81st character of the
    // next line wraps.
    console.line(Repeat{80, 'a'});
    console.line(Repeat{81, 'b'});
    // "past" ends beyond column 3, so Column{3} moves to the next row. Column{7} is still ahead
    // there and needs no new row.
    console.line("past", Column{3}, "next", Column{7}, 7, 0.5F);
    console.at({25, 1}).print(Repeat{80, 'z'});
  });
  EXPECT_EQ(screen(), screenOf({{1, 1, repeated("a", 80)},
                                {2, 1, repeated("b", 80)},
                                {3, 1, "b"},
                                {4, 1, "past"},
                                {5, 3, "next 7  .5"},
                                {25, 1, repeated("z", 80)}}));
}

TEST_F(ConsoleTest, AWindowScrollsAndClearsAlone) {
  startSteps([](Console& console) {
    console.at({5, 1}).print("foot");
    console.at({1, 1}).print("head");
    console.setWindow({2, 4});
    // The line end after 4 scrolls the three-row window again, which leaves its last row empty.
    for (const int number : {1, 2, 3, 4}) {
      console.line(number);
    }
    console.waitForKey();
    console.clear();
    console.waitForKey();
    // Row 5 could be reached before the window was set, but now lies outside rows 2 to 4, so this
    // call ends the program with the error.
    console.at({5, 1});
  });
  EXPECT_EQ(screen(), "head\n 3\n 4\n\nfoot");
  type(" ");
  EXPECT_EQ(screen(), "head\n\n\n\nfoot");
  EXPECT_EQ(cursor(), (Position{2, 1}));
  type(" typed before the report");
  expectFatalError("Illegal function call", "KIT");
}

TEST_F(ConsoleTest, PrintedLinesWrapAtTheWidth) {
  startSteps([](Machine machine) {
    Printer& printer = machine.printer;
    printer.line(Repeat{80, 'a'});
    printer.line(Repeat{81, 'b'});
    printer.setWidth(120);
    // Column 130 exceeds the width of 120 and becomes 130 - 120 = 10. "ten" then ends past column
    // 11, so -1 goes to a new line.
    printer.line(Column{130}, "ten", Column{11}, -1, Column{120}, "z");
  });
  EXPECT_EQ(printed(), (Lines{repeated("a", 80), repeated("b", 80), "b", columns({{10, "ten"}}),
                              columns({{11, "-1"}, {120, "z"}})}));
}

TEST_F(ConsoleTest, TypedEntriesTakeAnswersByTheirKind) {
  Lines answers;
  float number = 0;
  startSteps([&](Console& console) {
    answers.push_back(askText(console, "Text "));
    answers.push_back(askText(console, "Line ", EntryKind::WholeLine));
    number = askNumber(console, "Number ");
  });
  // A comma makes a plain text entry ask again, and outer blanks are removed from its answer. A
  // WholeLine entry keeps blanks, quotes and commas as typed.
  type("a,b\n  René \n \"a\", b \n12x\n 2.5 \n");
  EXPECT_EQ(screen(),
            "Text a,b\nRedo from start\nText   René\nLine  \"a\", b\n"
            "Number 12x\nRedo from start\nNumber  2.5");
  // The é is stored as byte 0x82, its code in code page 437.
  EXPECT_EQ(answers, (Lines{"Ren\x82", " \"a\", b "}));
  EXPECT_EQ(number, 2.5F);
}

TEST_F(ConsoleTest, ATypedEntryIsCorrectedAcrossRowsAndStopsAt255Characters) {
  std::string answer;
  startSteps([&](Console& console) {
    console.hideCursor();
    answer = askText(console.at({25, 70}), "> ");
  });
  EXPECT_TRUE(isCursorVisible());
  // From column 72 only nine characters fit in row 25, so the tenth scrolls the prompt up to row
  // 24. A backspace on the empty entry does nothing.
  type("\b0123456789AB" + up + "\t\b\b\b\b");
  EXPECT_EQ(screen(), screenOf({{24, 70, "> 01234567"}}));
  // The longer entry needs a third row and scrolls once more. Esc then clears the answer but not
  // the prompt.
  type(repeated("x", 100) + esc);
  EXPECT_EQ(screen(), screenOf({{23, 70, ">"}}));
  type(repeated("y", 300) + "\n");
  EXPECT_EQ(answer, repeated("y", 255));
  EXPECT_FALSE(isCursorVisible());
}

TEST_F(ConsoleTest, ATrappedEscActsAfterTheEntryAndOnlyOnceUntilRearmed) {
  startSteps([](Console& console) {
    console.escTrap().arm();
    for (;;) {
      try {
        console.line("<", askText(console), ">");
        if (console.waitForKey() == keyOf('r')) {
          console.escTrap().arm();
        }
      } catch (const EscPressed&) {
        console.line("trapped");
      }
    }
  });
  // Shift+Esc clears the entry even while the trap is armed. A trapped Esc leaves the text alone
  // and waits for Enter.
  type("a" + shiftEsc + "b" + esc + "c");
  EXPECT_EQ(screen(), "bc");
  // Enter springs the pending trap, so <bc> is not printed. Until r arms it again, Esc is
  // swallowed: it neither clears d nor counts as the awaited key.
  type("\nd" + esc + "\n" + esc + "re\n" + esc);
  EXPECT_EQ(screen(), "bc\ntrapped\nd\n<d>\ne\n<e>\ntrapped");
}

}  // namespace
}  // namespace suite::test
