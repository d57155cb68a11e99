/*
 * Prints a page from its picture. Each line is cut into pieces, and each piece is filled from
 * `PageFields` and printed at the column where the picture has it. The fields must be set before
 * `printPage`, as `fill` throws on a name that it does not find.
 */
#include "common/pedigree/page_layout.h"

#include <algorithm>

namespace suite {
namespace {

Column columnAt(std::size_t offset) {
  return {static_cast<int>(offset) + 1};
}

void printLine(Printer& printer, std::string_view picture, const PageFields& fields) {
  const std::string_view pieces = withoutTrailingBlanks(picture);
  for (std::size_t start = pieces.find_first_not_of(' '); start != pieces.npos;) {
    // A single blank stays inside a piece. For the last piece `end` is `npos`: `substr` then takes
    // all that is left, and the next search ends the loop.
    const std::size_t end = pieces.find("  ", start);
    const std::string text = fields.fill(pieces.substr(start, end - start));
    if (!text.empty()) {
      // If the text before has already run past this column, the piece goes on to the next line.
      printer.print(columnAt(start), text);
    }
    start = pieces.find_first_not_of(' ', end);
  }
  if (picture.size() > pieces.size()) {
    // A picture line of 40 characters that ends in blanks moves on to column 41.
    printer.print(columnAt(picture.size()));
  }
  printer.line();
}

}  // namespace

void PageFields::set(std::string name, std::string_view text) {
  std::string& field = texts_[std::move(name)];
  field = text;
  std::ranges::replace(field, '\0', ' ');
}

void PageFields::set(char letter, PedigreePosition position, std::string_view text) {
  set(letter + std::to_string(position), text);
}

void PageFields::setAddresses(const NameAddressFile& file) {
  setAddress("breeder", file.read(breederRecordNo));
  setAddress("owner", file.read(ownerRecordNo));
}

void PageFields::setAddress(const std::string& person, const NameAddressRecord& record) {
  set(person + ".name", record.name);
  set(person + ".address1", record.address1);
  set(person + ".address2", record.address2);
  set(person + ".address3", record.address3);
  set(person + ".address4", record.address4);
  set(person + ".address5", record.address5);
}

std::string PageFields::fill(std::string_view piece) const {
  std::string text;
  for (std::size_t open = 0; (open = piece.find('{')) != piece.npos;) {
    const std::size_t close = piece.find('}', open);
    const bool trimmed = piece[close - 1] == '~';
    // In `{N4~}` the braces are 4 apart, and taking off 2 leaves the two characters of `N4`.
    const std::string name{piece.substr(open + 1, close - open - (trimmed ? 2 : 1))};
    const std::string_view field = texts_.at(name);
    text += piece.substr(0, open);
    text += trimmed ? withoutTrailingBlanks(field) : field;
    // Only the rest of the picture is searched further, so a brace inside a field's text is
    // printed as it is.
    piece.remove_prefix(close + 1);
  }
  return text += piece;
}

void printPage(Printer& printer, PageLayout layout, const PageFields& fields) {
  for (const std::string_view picture : layout) {
    printLine(printer, picture, fields);
  }
}

}  // namespace suite
