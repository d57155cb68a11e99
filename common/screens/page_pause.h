#pragma once

#include <string_view>

#include "common/console/console.h"

namespace suite {

/// What the screen does on either side of a pause's prompt.
enum class PageBreak { None, EmptyRow, Clear, ClearAndEmptyRow };

/// How a list on the screen, or a printout that needs fresh paper, pauses.
struct PageStyle {
  int length;
  PageBreak before = PageBreak::None;
  std::string_view prompt = "Press Enter to continue ";
  PageBreak after = PageBreak::None;
};

/// Counts the lines of one list, from 0.
class PagePause {
 public:
  PagePause(Console& console, const PageStyle& style) : console_(console), style_(style) {}

  /// Counts the line just written and pauses if it fills the page. True after a pause, for the
  /// lists that repeat their heading.
  bool count();

 private:
  Console& console_;
  PageStyle style_;
  int lines_ = 0;
};

}  // namespace suite
