#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/records/catalogue.h"
#include "common/screens/page_pause.h"

// The steps that every program's catalogue screens are made of.

namespace suite {

/// The numbered entries, 20 at a time, and an empty row under them.
template <class Entry>
void listCatalogue(Console& console, const RecordFile<Entry>& catalogue) {
  PagePause pause{console, {.length = 20, .after = PageBreak::EmptyRow}};
  for (const auto& [number, entry] : catalogue.scan()) {
    console.line(number, Column{12}, entry.listed());
    pause.count();
  }
  console.line();
}

/// The entry that `typed` rounds to, if a catalogue of `count` has it.
std::optional<int> entryNamedBy(float typed, int count);

/// Asks for a catalogue entry by its number.
struct EntryQuestion {
  std::string_view prompt;
  /// Whether 2.4 is too high for a catalogue of two, although it rounds to an entry.
  bool comparesUnrounded = false;
  bool emptyRowBeforeRepeat = false;

  /// Asks until the number names one of `count` entries. If there are none, any answer gives
  /// nothing, and the caller goes back to its bar.
  std::optional<int> ask(Console& console, int count) const;
};

/// Takes a typed name from its place on the screen.
using NameEntry = std::function<std::string(Console&)>;

/// An entry box from column 5 of `row`. It takes `overhang` characters more than it is wide.
NameEntry boxOnRow(int row, int width = UserPath::width, int overhang = 0);

/// Asks for the name of a database or a directory.
struct NameQuestion {
  std::string_view prompt;
  NameEntry entry;
  std::string_view advice = "    Then press ENTER twice";

  std::string ask(Console& console) const;

  /// Shows the name that the answer is to replace first.
  UserPath askInPlaceOf(Console& console, const UserPath& oldPath) const;
};

}  // namespace suite
