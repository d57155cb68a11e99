/*
 * Lets stored numbers, links and address lines be typed over in place, keeping the old value when
 * nothing new is entered.
 */
#include "common/screens/retyping.h"

namespace suite {

void retypeNumber(Console& console, Position at, Int16Field& field) {
  FormEntry entry{console, at, Int16Field::width};
  const float answer = entry.askNumber(fitsInt16);
  if (answer != 0) {
    field = roundToWhole(answer);
  }
  entry.settle(answer != 0 ? std::to_string(field) : "");
}

void retypeLink(Console& console, Position at, ParentLink& link) {
  retypeNumber(console, at, link);
  // retypeNumber has stored the -1 by now, and here it becomes 0, the value that cannot be typed
  // directly.
  if (link == -1) {
    link = 0;
  }
}

void retypeAddress(Console& console, int firstRow, NameAddressRecord& record, int lineCount,
                   EntryKind kind) {
  FixedText<30>* const lines[] = {&record.address1, &record.address2, &record.address3,
                                  &record.address4, &record.address5};
  // `lineCount` may be at most 5, the length of `lines`. From firstRow 4 the lines stand on rows
  // 4, 6, 8, 10 and 12.
  for (int line = 0; line < lineCount; ++line) {
    showAndRetype(console, firstRow + 2 * line, line == 0 ? "Address: " : "         ", *lines[line],
                  kind);
  }
}

void retypeNameAndAddress(Console& console, Disk& disk, int recordNo, int firstRow,
                          EntryKind kind) {
  NameAddressFile file{disk, nameAddressFileName};
  NameAddressRecord record = file.read(recordNo);
  showAndRetype(console, firstRow, "Name:    ", record.name, kind);
  retypeAddress(console, firstRow + 2, record, 5, kind);
  // The whole record is written back once, after the last line has been answered.
  file.write(recordNo, record);
}

}  // namespace suite
