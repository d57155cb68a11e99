/*
 * Lets a test act as the user of a program that works in a scratch directory. `start` makes the
 * run, `type` hands it keys and comes back when it waits again or has ended, and the other methods
 * read the frame of that moment, the transcript or the LPT1 file. `start` has to come first, since
 * `run` is empty until then.
 */
#include "tests/support/program_test.h"

#include "common/platform/code_page.h"

namespace suite {

std::ostream& operator<<(std::ostream& out, Position place) {
  return out << "row " << place.row << ", column " << place.column;
}

std::ostream& operator<<(std::ostream& out, Colour colour) {
  return out << static_cast<int>(colour.ink) << " on " << static_cast<int>(colour.paper)
             << (colour.blinks ? ", blinking" : "");
}

}  // namespace suite

namespace suite::test {

void ProgramTest::start(Program program) {
  // `emplace` destroys an earlier run, which joins its thread, before it makes the new one. The
  // new run finds the files that the earlier one left.
  run.emplace(std::move(program), calls, files.path());
}

void ProgramTest::type(std::string_view keys) {
  ASSERT_FALSE(hasEnded()) << "nothing is left to take the keys";
  run->type(keys);
  EXPECT_FALSE(calls.hasUnsyncedWrites());
}

std::string ProgramTest::cells(Position from, int count) const {
  std::string text;
  for (int column = from.column; column < from.column + count; ++column) {
    // A cell can add several bytes, so the result may be longer than `count`: a box-drawing
    // character takes three.
    appendUtf8(text, run->frame().at({from.row, column}).glyph);
  }
  return text;
}

std::string ProgramTest::row(int number) const {
  return joinRows({cells({number, 1}, screenColumns)});
}

std::string ProgramTest::screen() const {
  Lines rows;
  for (int number = 1; number <= screenRows; ++number) {
    rows.push_back(row(number));
  }
  return joinRows(rows);
}

std::string ProgramTest::prompt() const {
  // The cursor's own cell is left out: at column 9, the eight cells before it are read.
  return cells({cursor().row, 1}, cursor().column - 1);
}

Lines ProgramTest::printed() const {
  const std::string paper = files.read("LPT1");
  Lines lines;
  std::size_t start = 0;
  // `start` always stands just after the last CR LF, so what follows it at the end is an
  // unfinished line: "a\r\nb" gives the line "a" and fails the check below with "b".
  for (std::size_t stop = 0; (stop = paper.find("\r\n", start)) != paper.npos; start = stop + 2) {
    lines.push_back(paper.substr(start, stop - start));
  }
  EXPECT_EQ(paper.substr(start), "") << "the last printed line is not ended";
  return lines;
}

std::string ProgramTest::barHeading() const {
  // Stops one row early because the heading is read from the row below the corner.
  for (int number = 1; number < screenRows; ++number) {
    if (cells({number, 23}, 1) == "╒") {
      const std::string heading = joinRows({cells({number + 1, 24}, 35)});
      return heading.substr(heading.find_first_not_of(' '));
    }
  }
  return "";
}

void ProgramTest::expectBar(const OptionBar& bar) const {
  const auto [top, bottom] = bar.boxRows;
  std::vector<PlacedOnScreen> texts;
  for (int number = 1; number <= bottom; ++number) {
    // Rows above the box are copied from the screen itself, so this comparison cannot fail on
    // them. Rows of the box begin as empty sides, and the texts added later overwrite them in
    // `screenOf`, so the borders, heading and items must come after this loop. Below the box
    // everything but the hint must be blank.
    texts.push_back(number < top ? PlacedOnScreen{number, 1, row(number)}
                                 : PlacedOnScreen{number, 23, "│" + blanks(35) + "│"});
  }
  texts.push_back({top, 23, "╒" + repeated("═", 35) + "╕"});
  texts.push_back({top + 2, 23, "├" + repeated("─", 35) + "┤"});
  texts.push_back({bottom, 23, "╘" + repeated("═", 35) + "╛"});
  texts.push_back({bar.headingAt.row, bar.headingAt.column, std::string{bar.heading}});
  const auto [firstRow, column] = bar.firstItemAt;
  for (int index = 0; index < std::ssize(bar.items); ++index) {
    texts.push_back({firstRow + index, column,
                     static_cast<char>('A' + index) + blanks(3) + std::string{bar.items[index]}});
  }
  if (bar.hintRow) {
    texts.push_back({*bar.hintRow, 1, "Select with ↑ ↓ keys - press Enter"});
  }
  EXPECT_EQ(screen(), screenOf(texts));
  EXPECT_EQ(colourAt(bar.headingAt), colour::lightMagenta);
  // These two neighbouring cells fix the right edge of the highlight: with items at column 30 and
  // a width of 20, column 49 is still highlighted and column 50 is not.
  EXPECT_EQ(colourAt({firstRow, column + bar.itemWidth - 1}), colour::yellowOnRed);
  EXPECT_EQ(colourAt({firstRow, column + bar.itemWidth}), colour::lightGreen);
}

void ProgramTest::expectFatalError(std::string_view message, std::string_view module) {
  // The report must be the last thing in the transcript. `message` becomes part of the pattern, so
  // characters such as `(` or `.` in it have their regex meaning.
  EXPECT_THAT(transcript(), ::testing::ContainsRegex("\n" + std::string{message} + " in module " +
                                                     pad(module, 8) +
                                                     " at address [0-9A-F]{4}:[0-9A-F]{4}\n\n"
                                                     "Hit any key to return to system$"));
  // Goes to the run directly, so the check for unsynced writes in `type` does not apply here.
  run->type(" ");
  EXPECT_EQ(run->exitStatus(), 1);
}

}  // namespace suite::test
