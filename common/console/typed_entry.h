#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/console/console.h"

// A typed entry shows its prompt and takes a line: Backspace corrects, Esc starts afresh and Enter
// ends it. An answer that it cannot take gets "Redo from start" and the prompt again.

namespace suite {

enum class EntryKind {
  /// Loses the blanks around it, and is refused if it holds a comma.
  Text,
  /// The same, but blanks alone stay, so that they can empty a line which Enter alone would keep.
  TextOrBlanks,
  /// Taken exactly as typed.
  WholeLine,
};

std::string askText(Console& console, std::string_view prompt = {},
                    EntryKind kind = EntryKind::Text);

/// A finite decimal number that `accepts` agrees to. Enter alone is 0.
float askNumber(Console& console, std::string_view prompt = {},
                const std::function<bool(float)>& accepts = {});

/// A text entry whose answer does not matter.
void waitForEnter(Console& console, std::string_view prompt);

/// The second Enter after an entry box. Other entries show the cursor while they wait; this one
/// leaves it as the box did. What is typed before it is dropped, from the screen too.
void waitForSecondEnter(Console& console, EntryKind kind);

/// A typed entry in a field of a form. Ask once, then `settle` it, so that the user is never left
/// to confirm text that was not taken.
class FormEntry {
 public:
  FormEntry(Console& console, Position at, int width)
      : console_(console), before_(console.at(at).frame()), width_(width) {}

  std::string askText(EntryKind kind);
  float askNumber(const std::function<bool(float)>& accepts);

  /// Puts the form back as it was, without what ran over the field or was refused, and shows
  /// `taken` as far as the field holds it. Old letters that no typing reached stay behind it. The
  /// empty text, like Enter alone, leaves the old value in view.
  void settle(std::string_view taken);

 private:
  Console& console_;
  Frame before_;
  std::size_t width_;
  /// The most characters that were typed at any time.
  std::size_t reach_ = 0;
};

}  // namespace suite
