#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/console/program.h"
#include "common/console/typed_entry.h"
#include "common/records/catalogue.h"
#include "inbreeding/records.h"
#include "inbreeding/relationship_table.h"

namespace suite::qml {

inline constexpr std::string_view titleLine = "QUILLAMOR";

/// A run of the calculator, from its title screen to Exit.
struct Calculator : Machine {
  /// Only for the headings: the results carry the name of the list's last individual.
  std::string examinedName;
  /// Open from the first Enter Ancestors or Run on, so that no other terminal can replace it.
  std::optional<PedigreeList> list;
  /// Of the list as it stands, on all the screens that follow Run.
  std::optional<RelationshipTable> table;
  /// The results database of the RECORDS bar.
  UserPath databasePath;

  int listCount() const { return list ? list->count() : 0; }
  PedigreeListEntry examined() const { return list->read(listCount()); }
  float examinedInbreeding() const { return table->inbreeding(listCount()); }
};

/// The items of the OPTIONS bar in their order, the bar itself, and the screens that more than one
/// other leads to. Each starts on a cleared console and returns where the user goes next.
enum class Screen {
  EnterAncestors,
  CheckAncestors,
  Run,
  Records,
  Exit,
  Options,
  Figures,
  Relationship,
  RecordsBar,
};

// ancestors.cpp
Screen enterAncestors(Calculator& run);
Screen checkAncestors(Calculator& run);
Screen sayListIsFull(Console& console);

// run.cpp
Screen runList(Calculator& run);

// additional.cpp
Screen figures(Calculator& run);
Screen relationship(Calculator& run);

// databases.cpp
Screen saveRecord(Calculator& run, const InbreedingRecord& record);
Screen chooseDatabase(Calculator& run);

// saved_records.cpp
Screen recordsBar(Calculator& run);

/// Says why the work cannot go on, and waits until that has been read.
template <class... Items>
Screen stopWith(Console& console, const Items&... reason) {
  console.paragraph(reason...);
  waitForEnter(console, "Press Enter to return to OPTIONS ");
  return Screen::Options;
}

}  // namespace suite::qml
