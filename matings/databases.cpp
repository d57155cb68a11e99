// The DATABASES bar: Databases, Rename database and Create database.

#include <utility>

#include "common/screens/databases_menu.h"
#include "common/screens/number_questions.h"
#include "matings/screens.h"

namespace suite::ksmy {
namespace {

constexpr FixedFileName catalogueName = "KSM.nam";
// Both kinds share one catalogue file and differ in the number alone: 0 goes with recordsPath, 1
// with stockPath.
constexpr DataKind recordsKind{catalogueName, 0};
constexpr DataKind stockKind{catalogueName, 1};
constexpr std::string_view betweenTheNames = "    * * * * *";

void startScreen(Console& console, std::string_view heading) {
  console.clear();
  console.heading(Blanks{4}, heading);
}

// Takes over the catalogue, so the caller must not use its own copy after moving it in here.
DatabasePair openPair(Disk& disk, PairCatalogue catalogue, const PairEntry& entry) {
  return {std::move(catalogue), entry, {disk, entry.recordsPath}, {disk, entry.stockPath}};
}

std::optional<int> selectPair(Console& console, const PairCatalogue& catalogue) {
  console.heading(Blanks{30}, "LIST of DATABASES");
  listCatalogue(console, catalogue);
  return EntryQuestion{"Select database by number: "}.ask(console, catalogue.count());
}

std::optional<int> askWhichToRename(Console& console, int count) {
  const EntryQuestion question{"    Select database by number to rename: "};
  const auto drawHead = [&] { startScreen(console, "RENAMING"); };
  return askAboveForm(console, drawHead, question.prompt,
                      [&] { return question.ask(console, count); });
}

/// Each file is renamed together with its half of the entry, so that the entry is true wherever the
/// screen is left.
std::optional<int> renamePair(Console& console, Disk& disk, PairCatalogue& catalogue) {
  const std::optional<int> number = askWhichToRename(console, catalogue.count());
  if (!number) {
    return std::nullopt;
  }
  // The member pointer picks the half of the entry to rename, and the kind must belong to the same
  // half.
  const auto rename = [&](FieldOf<PairEntry, UserPath> path, DataKind kind,
                          const NameQuestion& question) {
    // The entry is read afresh for each half, so the second question starts from the catalogue as
    // the first rename left it.
    const UserPath newPath = question.askInPlaceOf(console, catalogue.read(*number).*path);
    renameDatabase(disk, catalogue, *number, path, kind, newPath);
  };
  rename(&PairEntry::recordsPath, recordsKind,
         {"    Enter new name for Records database as Drive:\\Path\\Name:", boxOnRow(11)});
  console.line();
  console.line(betweenTheNames);
  rename(&PairEntry::stockPath, stockKind,
         {"    Enter new name for Stock database as Drive:\\Path\\Name:", boxOnRow(21)});
  // The number is handed back so that chooseDatabases() can go on to open the renamed pair.
  return number;
}

PairEntry askNewPaths(Console& console) {
  const NameQuestion records{"    Enter name for new Records database as Drive:\\Path\\Name: ",
                             boxOnRow(7)};
  const NameQuestion stock{"    Enter name for new Stock database as Drive:\\Path\\Name: ",
                           boxOnRow(15)};
  // The first answer is taken before the separator is written, which keeps the two questions in
  // order on the screen.
  const UserPath recordsPath{records.ask(console)};
  console.line();
  console.paragraph(betweenTheNames);
  return {recordsPath, UserPath{stock.ask(console)}};
}

DatabasePair createPair(Console& console, Disk& disk) {
  constexpr std::string_view heading = "CREATING NEW DATABASE";
  const DatabasesMenu::DirectoryScreens directory;
  startScreen(console, heading);
  // Any other answer makes a directory, even "no".
  if (toLower(askText(console, directory.question)) != "n") {
    startScreen(console, heading);
    makeDirectory(disk, directory.name.ask(console));
  }
  startScreen(console, heading);
  PairCatalogue catalogue{disk, catalogueName};
  const PairEntry entry = askNewPaths(console);
  // Both paths are checked before openPair() runs, so neither file is opened until both have
  // passed.
  requireUnclaimed(disk, entry.recordsPath, recordsKind);
  requireUnclaimed(disk, entry.stockPath, stockKind);
  // Entries can never be removed, so a pair gets one only when both of its files have opened.
  DatabasePair pair = openPair(disk, std::move(catalogue), entry);
  // The local catalogue was moved into the pair, so the entry has to be appended through the pair.
  pair.catalogue.append(entry);
  return pair;
}

}  // namespace

// Shows the bar until a pair is open. If no number is given to select or rename, the loop clears
// the screen and offers the bar again.
DatabasePair chooseDatabases(Console& console, Disk& disk) {
  // The enumerators follow the order of the items on the bar.
  enum class Item { Select, Rename, Create };
  OptionBar bar = databasesBar();
  bar.items.front() = "Databases";
  for (;;) {
    console.clear();
    const Item item = bar.choose<Item>(console);
    if (item == Item::Create) {
      return createPair(console, disk);
    }
    // Opened anew on each pass, and not at all for Create, which opens its own.
    PairCatalogue catalogue{disk, catalogueName};
    const std::optional<int> number = item == Item::Select ? selectPair(console, catalogue)
                                                           : renamePair(console, disk, catalogue);
    if (number) {
      // Read before the catalogue is moved away, and after any renaming, so the entry holds the
      // new paths.
      const PairEntry entry = catalogue.read(*number);
      return openPair(disk, std::move(catalogue), entry);
    }
  }
}

}  // namespace suite::ksmy
