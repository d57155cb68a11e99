#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "common/console/console.h"

namespace suite {

/// A menu of lettered items in a box. The arrows and the letters move the highlight, and Enter
/// chooses.
struct OptionBar {
  std::string_view heading;
  std::vector<std::string_view> items;
  /// Of an item with its letter, and so of the highlight.
  int itemWidth;
  RowBand boxRows;
  Position headingAt;
  Position firstItemAt;
  std::optional<int> hintRow = 22;

  /// Draws the bar under the head that the caller has written, and waits for the choice. `Item` is
  /// an enumeration of the items in their order. Leaves the screen cleared and the cursor hidden.
  template <class Item>
  Item choose(Console& console) const {
    return static_cast<Item>(chooseIndex(console));
  }

  int chooseIndex(Console& console) const;
};

/// Clears the screen and writes a menu's title, in yellow, from `column` of row 1.
void showMenuTitle(Console& console, int column, std::string_view title);

/// The head of a menu that works on an open database.
struct DatabaseHeader {
  std::string_view pathLabel = "DATABASE: ";
  std::string_view countLabel = "No. of records: ";

  void show(Console& console, std::string_view path, int count) const;
};

}  // namespace suite
