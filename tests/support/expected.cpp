/*
 * Builds the texts and bytes that tests write to files or compare with. Fixed-width fields come
 * from `pad`, which gets its blanks by way of `repeated`; lines and screens are put together from
 * placed texts. `joinRows` gives a screen its final form, so both sides of a comparison must go
 * through it.
 */
#include "tests/support/expected.h"

#include <gtest/gtest.h>

#include <numeric>

namespace suite::test {

std::string blanks(int count) {
  return repeated(" ", count);
}

std::string nuls(int count) {
  return std::string(count, '\0');
}

std::string repeated(std::string_view text, int count) {
  std::string result;
  for (; count > 0; --count) {
    result += text;
  }
  return result;
}

std::string enters(int count) {
  return repeated("\n", count);
}

std::string pad(std::string_view text, int width) {
  // A text that is too long fails the test but is returned whole, since a negative count of blanks
  // adds nothing.
  EXPECT_LE(std::ssize(text), width) << text;
  return std::string{text} + blanks(width - static_cast<int>(text.size()));
}

std::string int16(int value) {
  // Low byte first: 258 is 0x0102 and gives the bytes 02 01.
  return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF)};
}

std::string columns(const std::vector<Placed>& texts) {
  std::string line;
  for (const auto& [column, text] : texts) {
    // Texts must come in order of column: one for column 5 needs a line of at most four bytes so
    // far.
    line = pad(line, column - 1) + text;
  }
  return line;
}

void addLines(Lines& page, const std::vector<std::vector<Placed>>& lines) {
  for (const std::vector<Placed>& line : lines) {
    page.push_back(columns(line));
  }
}

std::string screenOf(const std::vector<PlacedOnScreen>& texts) {
  std::vector<Lines> cells(25, Lines(80, " "));
  for (const auto& [row, column, text] : texts) {
    // One cell left of the text, because each first byte of a character moves on before it is
    // stored: column 1 gives -1, then 0. Continuation bytes join the cell they follow, so a
    // three-byte `│` fills one cell.
    int index = column - 2;
    for (const char byte : text) {
      const bool continuesCharacter = (byte & 0xC0) == 0x80;
      if (continuesCharacter) {
        cells.at(row - 1).at(index) += byte;
      } else {
        cells.at(row - 1).at(++index) = byte;
      }
    }
  }
  Lines rows;
  for (const Lines& row : cells) {
    rows.push_back(std::accumulate(row.begin(), row.end(), std::string{}));
  }
  return joinRows(rows);
}

std::string joinRows(const Lines& rows) {
  std::string text;
  for (const std::string& row : rows) {
    // For a blank row the search gives `npos`, and adding 1 wraps it to 0, which leaves an empty
    // row.
    text += row.substr(0, row.find_last_not_of(' ') + 1) + '\n';
  }
  return text.substr(0, text.find_last_not_of('\n') + 1);
}

}  // namespace suite::test
