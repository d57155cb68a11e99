// The list of pedigree files, and its prompts A (select), B (change name) and C (new file).

#include "certificates/screens.h"
#include "common/screens/catalogue_steps.h"
#include "common/screens/entry_field.h"
#include "common/screens/number_questions.h"

namespace suite::zbl {
namespace {

// Not a slip for "ZBL.nam": existing directories hold the catalogue under this name.
constexpr FixedFileName catalogueName = "VYK.nam";

/// Asks until the number names one of `count` entries. Nothing for 0 or Enter alone.
std::optional<int> askEntry(Console& console, std::string_view prompt, int count) {
  for (float typed = 0; (typed = askNumber(console, prompt)) != 0;) {
    if (const std::optional<int> entry = entryNamedBy(typed, count)) {
      return entry;
    }
  }
  return std::nullopt;
}

std::optional<UserPath> selectFromList(Console& console, const Catalogue& catalogue) {
  constexpr std::string_view prompt =
      "A:  Select pedigree by number or press Enter to change name or for new file: ";
  console.setColour(colour::lightGreen);
  console.clear();
  console.paragraph(Blanks{29}, "LIST of PEDIGREE FILES");
  listCatalogue(console, catalogue);
  while (const std::optional<int> number = askEntry(console, prompt, catalogue.count())) {
    const UserPath path = catalogue.read(*number).path;
    if (!path.trimmed().empty()) {
      return path;
    }
  }
  return std::nullopt;
}

std::optional<int> askEntryToChange(Console& console, int count) {
  constexpr std::string_view prompt =
      "B:  Select pedigree by number to change name or press Enter for new file: ";
  const auto drawHead = [&] {
    console.clear();
    console.line();
  };
  return askAboveForm(console, drawHead, prompt, [&] { return askEntry(console, prompt, count); });
}

UserPath askName(Console& console, std::string_view prompt, int boxRow) {
  console.line();
  console.paragraph(prompt);
  console.line("    Press Enter twice when finished");
  UserPath path;
  EntryField{.colourAfter = colour::lightGrey, .hidesCursor = false}.fill(console, {boxRow, 5},
                                                                          path);
  return path;
}

/// A name that does not open never reaches the catalogue.
Database<PedigreeEntry> openAsEntry(Disk& disk, Catalogue catalogue, int number,
                                    const UserPath& path) {
  requireUnclaimed(disk, path, DataKind{catalogueName});
  PedigreeFile pedigree{disk, path};
  catalogue.write(number, {path});
  return {std::move(catalogue), path, std::move(pedigree)};
}

}  // namespace

Database<PedigreeEntry> pedigreeCatalogue(Console& console, Disk& disk) {
  Catalogue catalogue{disk, catalogueName};
  const int count = catalogue.count();
  for (;;) {
    if (const std::optional<UserPath> path = selectFromList(console, catalogue)) {
      return {std::move(catalogue), *path, {disk, *path}};
    }
    const std::optional<int> number = askEntryToChange(console, count);
    if (!number) {
      console.clear();
      const UserPath path = askName(console, "C:  Enter new pedigree as Drive\\Path\\Name: ", 6);
      return openAsEntry(disk, std::move(catalogue), count + 1, path);
    }
    // Only the entry changes. No file is moved or deleted.
    const UserPath path =
        askName(console, "    Enter new pedigree name as Drive\\Path\\Name or d to delete: ", 8);
    if (!equalIgnoringCase(path.trimmed(), "d")) {
      return openAsEntry(disk, std::move(catalogue), *number, path);
    }
    catalogue.write(*number, {UserPath{""}});
  }
}

}  // namespace suite::zbl
