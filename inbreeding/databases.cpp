// The catalogue of results databases: saving into one, and choosing one for Records.

#include "common/screens/answers.h"
#include "common/screens/databases_menu.h"
#include "inbreeding/screens.h"

namespace suite::qml {
namespace {

// Sets what this program's menu does differently; members not named here, such as the text of the
// list heading, keep their defaults. The bar passes on only an item's index, so the wording may
// change but the order of select, rename and create may not.
DatabasesMenu databasesMenu() {
  return {
      .catalogueName = "QML.nam",
      .bar = {.heading = "DATABASES",
              .items = {"Databases", "Rename database", "Create database"},
              .itemWidth = 19,
              .boxRows = {7, 17},
              .headingAt = {8, 36},
              .firstItemAt = {12, 32},
              .hintRow = std::nullopt},
      .listHeading = {.colour = colour::lightGreen},
      .selectNumber = {"Select database by number: "},
      .renameNumber = {"    Select database by number to rename: "},
      .newName = {"    Enter new name for datadase as Drive:\\Path\\Name:", boxOnRow(10)},
      .directory = {.topMargin = 1,
                    .question = "    Make a directory (Y or N) ",
                    .cursorAt = Position{4, 33},
                    .name = {"    Enter name for directory as Drive:\\Name", boxOnRow(9, 10, 1)}},
      .newDatabase = {"    Enter name for new database as Drive:\\Path\\Name: ", boxOnRow(6)},
  };
}

}  // namespace

Screen saveRecord(Calculator& run, const InbreedingRecord& record) {
  Console& console = run.console;
  // The menu stays up until a database is open. The opened database is a temporary that is gone at
  // the end of this statement, before success is reported.
  databasesMenu().open<InbreedingRecord>(console, run.disk).records.append(record);
  console.clear();
  console.at({3, 1}).paragraph("INBREEDING results successfully saved ");
  switch (keyAnswer(console, "Calculate GENETIC RELATIONSHIPS, RECORDS or EXIT (G, R or E)", "gre",
                    Position{5, 63})) {
    case 'g':
      return Screen::Relationship;
    case 'r':
      return Screen::Records;
    default:
      return Screen::Exit;
  }
}

// Only picks a database from the list, without renaming or creating, and leaves its path in
// `run.databasePath` for the RecordsBar screen. An empty catalogue leads back to the options.
Screen chooseDatabase(Calculator& run) {
  const DatabasesMenu menu = databasesMenu();
  const Catalogue catalogue{run.disk, menu.catalogueName};
  const auto path = menu.pickFromList(run.console, catalogue, {"Select database by number  "});
  if (!path) {
    return Screen::Options;
  }
  run.databasePath = *path;
  return Screen::RecordsBar;
}

}  // namespace suite::qml
