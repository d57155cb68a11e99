#pragma once

#include <string_view>

#include "common/console/program.h"
#include "common/pedigree/index_sort.h"
#include "common/records/catalogue.h"
#include "common/screens/option_bar.h"
#include "common/screens/page_pause.h"
#include "register/ancestor_table.h"
#include "register/records.h"

namespace suite::dvcs {

inline constexpr std::string_view titleLine = "* * * DROVANTIC * * *";
inline constexpr std::string_view menuTitle = "* * DROVANTIC * *";

/// A run of the register, once its database is open.
struct Register : Machine {
  const UserPath& path;
  Animals& animals;
  /// The passes of all the index sorts of this run. It is never set back.
  int sortCounter = 0;
};

/// The items of the OPTIONS bar in their order, and the bar itself. Each screen starts on a cleared
/// console and returns where the user goes next.
enum class Screen {
  AddNewRecord,
  CheckRecord,
  Records,
  Search,
  Index,
  Duplication,
  Printing,
  Ancestry,
  Exit,
  Options,
};

// entry.cpp
Screen addNewRecord(Register& run);
Screen checkRecord(Register& run);

// record_lists.cpp
Screen recordLists(Register& run);

// search.cpp
Screen search(Register& run);

// index.cpp
Screen showIndex(Register& run);
Screen duplication(Register& run);

// printing.cpp
Screen printing(Register& run);

// ancestry.cpp
Screen ancestry(Register& run);

// certificates.cpp
void printPedigree(Register& run, const AncestorTable& ancestors);

// addresses.cpp
void operatorAddress(Console& console, Disk& disk);
void ownerAddress(Console& console, Disk& disk);

// steps.cpp: what several of the screens have in common.

/// Clears the screen for a bar, and writes the menu title and the database header.
void showMenuHead(Register& run, const DatabaseHeader& header = {});

/// Every list on the screen pauses like this.
inline constexpr PageStyle listPage{
    .length = 18, .before = PageBreak::EmptyRow, .after = PageBreak::Clear};

/// The column heads and the lines of the index and of the affix search.
void showNameHeads(Console& console);
void showNameLine(Console& console, RecordNumber number, const IndividualRecord& animal);

struct AffixQuery {
  RecordRange range;
  std::string affix;

  bool matches(const IndividualRecord& animal) const {
    return containsIgnoringCase(animal.name, affix);
  }
};

/// The questions of the affix search and of its printout.
AffixQuery askForAffix(Register& run, std::string_view heading);

/// The questions and the sort of the index and of its printout.
IndexSort askAndSortIndex(Register& run, std::string_view countLabel);

}  // namespace suite::dvcs
