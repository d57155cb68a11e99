/*
 * Compares the escape sequences that Renderer sends for a Frame with the expected text, and checks
 * which rows are chosen when the terminal has fewer than 25. A Renderer remembers what it last
 * sent, so a test of a change calls update once for the full repaint and then looks at the
 * difference.
 */
#include "common/platform/renderer.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "common/platform/code_page.h"

namespace suite {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

TEST(Renderer, SendsOnlyWhatChangedInAnsiColours) {
  Frame frame{.cursorVisible = false};
  Renderer renderer;
  EXPECT_THAT(renderer.update(frame, {}), HasSubstr(";40m\033[2J"));
  EXPECT_EQ(renderer.update(frame, {}), "");

  frame.at({2, 3}) = {'\xC9', {Hue::Blue, Hue::Red}};
  frame.at({2, 9}) = {'x', {Hue::Yellow, Hue::Black, true}};
  // A NUL looks like a blank, so its new ink alone sends nothing. After the glyph in column 3 the
  // cursor is in column 4, and five steps right reach column 9.
  frame.at({5, 5}) = {'\0', {Hue::LightGreen}};
  EXPECT_EQ(renderer.update(frame, {}), "\033[2;3H\033[0;34;41m╔\033[5C\033[0;5;93;40mx");

  // Column 81 is one past the edge and is sent as 80.
  frame.cursor = {7, 81};
  frame.cursorVisible = true;
  EXPECT_EQ(renderer.update(frame, {}), "\033[7;80H\033[?25h");
  // Another size repaints everything, even cells that have not changed.
  EXPECT_THAT(renderer.update(frame, {30, 100}), HasSubstr("╔"));
}

TEST(Renderer, GivesTheBlanksOfAWhiteBoxAnInkForTheCursor) {
  // The second is a row that has scrolled in under a form in black on white.
  for (const Hue ink : {Hue::Black, Hue::LightGrey}) {
    Frame frame;
    Renderer renderer;
    renderer.update(frame, {});
    frame.cursor = {6, 5};
    frame.at({6, 5}) = frame.at({6, 6}) = {' ', {ink, Hue::LightGrey}};
    EXPECT_EQ(renderer.update(frame, {}), "\033[6;5H\033[0;30;47m  \033[6;5H");
  }
}

TEST(Renderer, NeverLetsAStoredByteOutAsAControlCode) {
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t shape = codePage437[byte];
    // Rules out 0x00 to 0x1F, DEL and the C1 controls 0x80 to 0x9F.
    EXPECT_TRUE((shape >= 0x20 && shape < 0x7F) || shape >= 0xA0) << byte;
  }
  EXPECT_EQ(toUtf8("\x1b\x18\x82\xDB"), "←↑é█");
}

TEST(Renderer, KeepsTheCursorAndTheLastRowInViewOn24Rows) {
  const auto leftOut = [](std::vector<int> blankRows, int cursorRow) {
    Frame frame{.cursor = {cursorRow, 1}};
    for (int row = 1; row <= 25; ++row) {
      frame.at({row, 1}).glyph = std::ranges::count(blankRows, row) > 0 ? ' ' : 'x';
    }
    const std::vector<int> rows = visibleRows(frame, 24);
    EXPECT_EQ(rows.size(), 24U);
    int row = 1;
    while (std::ranges::count(rows, row) > 0) {
      ++row;
    }
    return row;
  };
  // The lowest blank row without the cursor goes first: 25 of 3, 24 and 25, but 3 when the cursor
  // is in 25. Without a blank row, the topmost row without the cursor goes.
  EXPECT_EQ(leftOut({3, 24, 25}, 22), 25);
  EXPECT_EQ(leftOut({3, 24}, 1), 24);
  EXPECT_EQ(leftOut({3, 25}, 25), 3);
  EXPECT_EQ(leftOut({}, 25), 1);
  EXPECT_EQ(leftOut({}, 1), 2);
}

TEST(Renderer, ClipsToASmallTerminal) {
  Frame frame{.cursor = {12, 70}};
  frame.at({12, 40}).glyph = '<';
  frame.at({12, 41}).glyph = '>';
  EXPECT_EQ(visibleRows(frame, 3), (std::vector{10, 11, 12}));
  // The cursor in column 70 is held at the last column, 40, and row 12 is the third of the three
  // shown.
  const std::string output = Renderer{}.update(frame, {3, 40});
  EXPECT_THAT(output, HasSubstr("<\033[3;40H"));
  EXPECT_THAT(output, Not(HasSubstr(">")));
}

TEST(Renderer, LeavesTheCursorOnAFreshLineUnderTheText) {
  Frame frame;
  Renderer renderer;
  renderer.update(frame, {});
  EXPECT_THAT(renderer.leave(), EndsWith("\033[?25h\033[J"));
  frame.at({25, 7}).glyph = 'x';
  renderer.update(frame, {24, 80});
  EXPECT_THAT(renderer.leave(), EndsWith("\033[24;1H\r\n\033[J"));
}

}  // namespace
}  // namespace suite
