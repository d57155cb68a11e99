#pragma once

#include <string_view>

#include "common/console/typed_entry.h"
#include "common/records/fields.h"
#include "common/records/name_address.h"

// Forms that show a stored value and let the user type over it. Enter alone keeps the value.

namespace suite {

/// Gives the answer as it was typed, before it was fitted to the field.
template <int Width>
std::string retype(Console& console, Position at, FixedText<Width>& field,
                   EntryKind kind = EntryKind::Text) {
  FormEntry entry{console, at, Width};
  std::string answer = entry.askText(kind);
  if (!answer.empty()) {
    field = answer;
  }
  entry.settle(answer);
  return answer;
}

/// Shows `label` and the value on `row`, and retypes the value where it stands.
template <int Width>
void showAndRetype(Console& console, int row, std::string_view label, FixedText<Width>& field,
                   EntryKind kind) {
  console.at({row, 1}).line(label, field);
  retype(console, {row, static_cast<int>(label.size()) + 1}, field, kind);
}

/// 0 keeps the number too.
void retypeNumber(Console& console, Position at, Int16Field& field);

/// As 0 keeps the number, -1 is the way to clear it.
void retypeLink(Console& console, Position at, ParentLink& link);

/// The first `lineCount` address lines, without the name, on every second row from `firstRow`.
void retypeAddress(Console& console, int firstRow, NameAddressRecord& record, int lineCount,
                   EntryKind kind);

/// All six lines of record `recordNo` of the name-and-address file, on every second row from
/// `firstRow`. They are saved at once.
void retypeNameAndAddress(Console& console, Disk& disk, int recordNo, int firstRow, EntryKind kind);

}  // namespace suite
