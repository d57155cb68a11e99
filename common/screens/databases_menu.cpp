/*
 * Leads the user from the menu to an open database. `choose` loops over the bar until selecting,
 * renaming or creating yields a path, then returns the catalogue, the path and the open file
 * together. Selecting and renaming share the catalogue opened in that pass, while `create` opens
 * its own.
 */
#include "common/screens/databases_menu.h"

#include "common/console/typed_entry.h"
#include "common/screens/answers.h"
#include "common/screens/number_questions.h"

namespace suite {

OptionBar databasesBar() {
  return {.heading = "DATABASES",
          .items = {"Select database", "Rename database", "Create database"},
          .itemWidth = 19,
          .boxRows = {7, 17},
          .headingAt = {8, 37},
          .firstItemAt = {12, 32}};
}

DatabasesMenu::Choice DatabasesMenu::choose(Console& console, Disk& disk) const {
  enum class Item { Select, Rename, Create };
  for (;;) {
    showMenuTitle(console, 33, title);
    const Item item = bar.choose<Item>(console);
    if (item == Item::Create) {
      return create(console, disk);
    }
    Catalogue catalogue{disk, catalogueName};
    const std::optional<UserPath> path = item == Item::Select
                                             ? pickFromList(console, catalogue, selectNumber)
                                             : rename(console, disk, catalogue);
    // Without a path the catalogue goes out of scope, and the next pass shows the menu again.
    if (path) {
      return {std::move(catalogue), *path, disk.open(*path)};
    }
  }
}

std::optional<UserPath> DatabasesMenu::pickFromList(Console& console, const Catalogue& catalogue,
                                                    const EntryQuestion& question) const {
  console.clear();
  console.lineIn(listHeading.colour, Blanks{listHeading.indent}, listHeading.text);
  console.line();
  listCatalogue(console, catalogue);
  // The number is asked for under the list, and an empty catalogue gives nothing whatever is
  // typed.
  const std::optional<int> number = question.ask(console, catalogue.count());
  if (!number) {
    return std::nullopt;
  }
  return catalogue.read(*number).path;
}

std::optional<UserPath> DatabasesMenu::rename(Console& console, Disk& disk,
                                              Catalogue& catalogue) const {
  const auto drawHead = [&] {
    console.clear();
    console.line();
  };
  const std::optional<int> number = askAboveForm(console, drawHead, renameNumber.prompt, [&] {
    return renameNumber.ask(console, catalogue.count());
  });
  if (!number) {
    return std::nullopt;
  }
  const UserPath path = newName.askInPlaceOf(console, catalogue.read(*number).path);
  // This throws if the name is claimed or the file cannot be renamed, so a path is returned only
  // when entry and file both bear the new name.
  renameDatabase(disk, catalogue, *number, &CatalogueEntry::path, {catalogueName}, path);
  return path;
}

void DatabasesMenu::offerDirectory(Console& console, Disk& disk) const {
  console.emptyLines(directory.topMargin);
  console.paragraph("    Creating new database");
  if (!askYesOrNo(console, directory.question, directory.cursorAt)) {
    return;
  }
  console.clear();
  console.emptyLines(directory.topMargin);
  console.paragraph(directory.caution);
  // A claimed name throws here, before the message that the directory is established.
  makeDirectory(disk, directory.name.ask(console));
  console.line();
  waitForEnter(console, "    Directory established - press ENTER to continue ");
}

DatabasesMenu::Choice DatabasesMenu::create(Console& console, Disk& disk) const {
  // The directory comes first, so the path typed afterwards can already lie in it.
  offerDirectory(console, disk);
  console.clear();
  Catalogue catalogue{disk, catalogueName};
  console.line();
  // A longer answer is cut to 30 characters here, so the check, the open and the entry all use the
  // same name.
  const UserPath path{newDatabase.ask(console)};
  // Checked before the open, which creates a missing file.
  requireUnclaimed(disk, path, DataKind{catalogueName});
  // Entries can never be removed, so a path that does not open must not get one.
  File file = disk.open(path);
  catalogue.append({path});
  return {std::move(catalogue), path, std::move(file)};
}

}  // namespace suite
