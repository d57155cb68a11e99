// Records: the lists of all, male and female individuals.

#include "common/console/typed_entry.h"
#include "common/screens/number_questions.h"
#include "register/screens.h"

namespace suite::dvcs {
namespace {

// Lists individuals on the console: all of them, or only males or females. recordLists offers the
// choice, and listRecords asks for a range, scans it and shows the records that isAmong accepts. A
// PagePause stops the list after each full page. Whatever is chosen, the user ends up back at
// Options.
void showColumnHeads(Console& console) {
  console.paragraph("  Rec.                  Individual            Registration - Breed - No. Etc");
}

void showLine(Console& console, const IndividualRecord& animal) {
  console.line(" ", animal.individualNo, Column{15}, animal.name, Blanks{2}, animal.registration);
}

void listRecords(Register& run, Sexes sexes, std::string_view heading) {
  Console& console = run.console;
  console.line();
  console.heading(Blanks{3}, heading);
  console.line("   No. of records ", run.animals.count());
  if (sexes != Sexes::Males) {
    console.line();
  }
  const RecordRange range = askRange(console, "   Commence with record No. ",
                                     "   End with record No. ", run.animals.count());

  console.clear();
  console.heading(Blanks{30}, heading);
  showColumnHeads(console);
  PagePause pause{console, listPage};
  for (const auto& [number, animal] : run.animals.scan(range)) {
    // Skipped before the count, so a page holds 18 animals of the sex asked for, not 18 records
    // scanned.
    if (!isAmong(sexes, animal)) {
      continue;
    }
    showLine(console, animal);
    if (!pause.count()) {
      continue;
    }
    if (sexes == Sexes::Both) {
      showColumnHeads(console);
    } else {
      // A later page of males or females opens with the line that closed the one before.
      showLine(console, animal);
      // The repeated line isn't counted. Of 40 males, the first page shows 1 to 18, and the second
      // opens with 18 again and goes on from 19 to 36.
      console.line();
    }
  }
  console.line();
  // Without this wait the last page would vanish at once, since the console is cleared before the
  // next screen.
  waitForEnter(console, "Press Enter to return to OPTIONS ");
}

}  // namespace

Screen recordLists(Register& run) {
  // Must follow the order of the bar's items, as the position chosen there becomes one of these
  // values.
  enum class Item { Total, Males, Females, Options };
  const OptionBar bar{.heading = "RECORD LIST",
                      .items = {"Total individuals", "Males", "Females", "Options"},
                      .itemWidth = 21,
                      .boxRows = {8, 19},
                      .headingAt = {9, 36},
                      .firstItemAt = {13, 32}};
  showMenuHead(run);
  switch (bar.choose<Item>(run.console)) {
    case Item::Total:
      listRecords(run, Sexes::Both, "RECORD LIST");
      break;
    case Item::Males:
      listRecords(run, Sexes::Males, "RECORD LIST: MALES");
      break;
    case Item::Females:
      listRecords(run, Sexes::Females, "RECORD LIST: FEMALES");
      break;
    case Item::Options:
      break;
  }
  return Screen::Options;
}

}  // namespace suite::dvcs
