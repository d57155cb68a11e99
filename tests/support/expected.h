#pragma once

#include <string>
#include <string_view>
#include <vector>

// For writing down what a test expects. None of it uses the code under test.

namespace suite::test {

using Lines = std::vector<std::string>;

std::string blanks(int count);
std::string nuls(int count);
std::string repeated(std::string_view text, int count);

/// The Enter key, so many times.
std::string enters(int count);

/// `text` padded with blanks to `width`, as a text field holds it.
std::string pad(std::string_view text, int width);

/// The two bytes of a 16-bit field.
std::string int16(int value);

/// The file that holds `records`, each of which knows its `bytes()`.
template <class Record>
std::string bytesOf(const std::vector<Record>& records) {
  std::string bytes;
  for (const Record& record : records) {
    bytes += record.bytes();
  }
  return bytes;
}

struct Placed {
  int column;
  std::string text;
};

/// A line with each text at its column, and blanks before it.
std::string columns(const std::vector<Placed>& texts);

/// Adds each of `lines` to `page`, in its `columns`.
void addLines(Lines& page, const std::vector<std::vector<Placed>>& lines);

struct PlacedOnScreen {
  int row;
  int column;
  std::string text;
};

/// A screen that is blank but for `texts`, which are UTF-8, in the form of `ProgramTest::screen`.
std::string screenOf(const std::vector<PlacedOnScreen>& texts);

/// Rows as one text, without the blanks that end them and the blank rows that end it.
std::string joinRows(const Lines& rows);

}  // namespace suite::test
