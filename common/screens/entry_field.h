#pragma once

#include <string>

#include "common/console/typed_entry.h"
#include "common/records/fields.h"

namespace suite {

/// Takes up to `maxLength` characters from blank to tilde, until Enter. Backspace is the only
/// correction. The cursor stays after the text.
std::string lineEdit(Console& console, int maxLength);

/// A black-on-white box that text is typed into, ended by Enter twice. The members say what
/// happens after the first Enter, which differs from form to form.
struct EntryField {
  Colour colourAfter = colour::lightGreen;
  bool hidesCursor = true;
  EntryKind secondEnter = EntryKind::Text;

  /// A box of `width` cells, which may run on into the next row. It takes `maxLength` characters.
  std::string ask(Console& console, Position at, int width, int maxLength) const;

  /// A box as wide as `field`, which takes what is typed.
  template <int Width>
  void fill(Console& console, Position at, FixedText<Width>& field) const {
    field = ask(console, at, Width, Width);
  }
};

}  // namespace suite
