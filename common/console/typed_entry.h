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
/// leaves it as the box did.
void waitForSecondEnter(Console& console, EntryKind kind);

}  // namespace suite
