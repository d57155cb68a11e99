#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "common/console/printer.h"
#include "common/pedigree/positions.h"
#include "common/records/name_address.h"

namespace suite {

/// A picture of a printed page, one text for each line, to be held against the paper.
///
/// `{field}` prints a field in its full width, and `{field~}` without its trailing blanks. A piece
/// that stands after two or more blanks starts in the column where the picture has it; inside a
/// piece, each part follows on from the one before. A piece that comes out empty prints nothing,
/// not even the blanks that lead to it. Blanks that end a line of the picture are printed.
using PageLayout = std::span<const std::string_view>;

/// The texts that fill a `PageLayout`.
class PageFields {
 public:
  /// The NULs of a field that was never filled count as blanks. A printer gives them no width, and
  /// the rest of the line would slip out of its columns.
  void set(std::string name, std::string_view text);

  /// Sets a field of a pedigree position: 'N' and 4 make `{N4}`.
  void set(char letter, PedigreePosition position, std::string_view text);

  /// Sets `{breeder.name}`, `{breeder.address1}` to `{breeder.address5}`, and the same of `owner`.
  void setAddresses(const NameAddressFile& file);

  /// `piece` with its fields filled in. Every field that it names must have been set.
  std::string fill(std::string_view piece) const;

 private:
  void setAddress(const std::string& person, const NameAddressRecord& record);

  std::map<std::string, std::string> texts_;
};

void printPage(Printer& printer, PageLayout layout, const PageFields& fields);

}  // namespace suite
