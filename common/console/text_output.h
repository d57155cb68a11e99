#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "common/console/number_text.h"

namespace suite {

/// An item that moves on to a column: of the next line, if this one is already past it.
struct Column {
  int number;
};

/// An item of so many blanks.
struct Blanks {
  int count;
};

/// An item of one character, so many times.
struct Repeat {
  int count;
  char character;
};

/// What the screen and the printer have in common: lines made of items. An item is a text, a
/// number (written as number text), a `Column`, `Blanks` or a `Repeat`.
class TextOutput {
 public:
  TextOutput() = default;
  TextOutput(const TextOutput&) = delete;
  TextOutput& operator=(const TextOutput&) = delete;
  virtual ~TextOutput() = default;

  /// Writes the items and stays on the line.
  template <class... Items>
  void print(const Items&... items) {
    (put(items), ...);
  }

  /// Writes the items and ends the line.
  template <class... Items>
  void line(const Items&... items) {
    print(items...);
    endLine();
  }

  /// A line with an empty line under it.
  template <class... Items>
  void paragraph(const Items&... items) {
    line(items...);
    endLine();
  }

  void emptyLines(int count) {
    for (; count > 0; --count) {
      endLine();
    }
  }

 private:
  virtual void write(std::string_view text) = 0;
  virtual void moveToColumn(int column) = 0;
  virtual void endLine() = 0;

  void put(std::string_view text) { write(text); }
  void put(char character) { write({&character, 1}); }
  void put(int number) { write(numberText(number)); }
  void put(float number) { write(numberText(number)); }
  void put(Column column) { moveToColumn(column.number); }
  void put(Blanks blanks) { put(Repeat{blanks.count, ' '}); }
  void put(Repeat repeat) { write(std::string(std::max(repeat.count, 0), repeat.character)); }

  /// A record number is shown as it was typed, fraction and all.
  template <class Typed>
  auto put(const Typed& number) -> decltype(put(number.asTyped())) {
    put(number.asTyped());
  }
};

}  // namespace suite
