#pragma once

#include <optional>
#include <string_view>

#include "common/console/program.h"
#include "common/records/catalogue.h"
#include "common/screens/option_bar.h"
#include "literature/records.h"
#include "literature/selection.h"

namespace suite::cva {

inline constexpr std::string_view titleLine = "* * CORVELLA * *";

/// A run of the literature register.
struct Literature : Machine {
  /// Open from the DATABASES bar on, which the screens of OPTIONS can rely on.
  std::optional<Database<LiteratureRecord>> database;

  LiteratureDatabase& references() { return database->records; }
};

/// The items of the OPTIONS bar in their order, then the bar itself and what comes before it. Each
/// screen starts on a cleared console and returns where the user goes next.
enum class Screen {
  AdditionalRecords,
  ModifyRecords,
  ListRecords,
  Search,
  Printing,
  Exit,
  Options,
  Title,
  Databases,
};

// databases.cpp
Screen databases(Literature& run);

// entry.cpp
Screen additionalRecords(Literature& run);
Screen modifyRecords(Literature& run);

// lists.cpp
Screen listRecords(Literature& run);
Screen search(Literature& run);

// printing.cpp
Screen printing(Literature& run);

// steps.cpp: what several of the screens have in common.

/// Clears the screen for a bar, and writes the title line and the database header.
void showMenuHead(Literature& run);

/// The questions that open a list, a search or a printout.
struct RangeScreen {
  std::string_view heading;
  int headingColumn;
  MatchRule rule = MatchRule::EveryRecord;
  std::string_view lastPrompt = "End with record No. ";
  /// Asked before the query, by the screens that have it.
  std::string_view captionPrompt;
  std::string_view queryPrompt;

  Selection ask(Literature& run) const;
};

/// One reference as running text, and an empty line under it, on the screen or on paper.
void writeReferenceLine(TextOutput& out, RecordNumber number, const LiteratureRecord& reference);

/// Says at the cursor that `query` was not found, and waits for O.
Screen notFoundNotice(Console& console, std::string_view query);

}  // namespace suite::cva
