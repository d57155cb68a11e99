// List of stock, Print stock list and Search for individual.

#include "common/screens/answers.h"
#include "common/screens/page_pause.h"
#include "matings/screens.h"

namespace suite::ksmy {

// Asks for the range under a first heading, then clears and draws the list with its own heading,
// so that the question takes none of the list's rows.
Screen listStock(Stud& run) {
  Console& console = run.console;
  console.heading(Blanks{33}, "LIST of STOCK");
  const RecordRange range = askStockRange(run);
  console.clear();
  console.paragraph(Column{33}, "LIST OF STOCK");
  console.paragraph(" No.", Blanks{9}, "Breed/Colour", Blanks{9}, "ID", Blanks{7}, "Individual",
                    Blanks{7}, "Sex", Blanks{4}, "Born");
  // Counts the rows shown and stops with a prompt at every 18, so that a long range does not
  // scroll past unread.
  PagePause pause{console, {.length = 18, .prompt = pressEnterToContinue}};
  for (const auto& [number, animal] : run.stock.scan(range)) {
    console.line(number, Column{9}, animal.breedColour, " ", animal.id, " ", animal.shortName, " ",
                 animal.sex.view().front(), Blanks{3}, animal.born);
    pause.count();
  }
  console.line();
  waitForEnter(console, "Press ENTER to return to STOCK ");
  return Screen::Stock;
}

Screen printStockList(Stud& run) {
  Console& console = run.console;
  Printer& printer = run.printer;
  console.heading(Column{33}, "LIST of STOCK");
  const RecordRange range = askStockRange(run);
  // A refusal returns before anything has gone to the printer.
  if (!askIfReady(console)) {
    return Screen::Stock;
  }
  printer.paragraph(Column{5}, titleLine, Column{40}, "LIST of STOCK");
  printer.paragraph(Column{4}, " No.", Blanks{11}, "Breed/Colour", Blanks{13}, "Individual",
                    Blanks{8}, "Sex", Blanks{6}, "Born");
  // The count is of printed lines, 50 to a sheet, but the pause is on the console, where the user
  // answers.
  PagePause sheet{console, {50, PageBreak::EmptyRow, pressEnterToContinue}};
  for (const auto& [number, animal] : run.stock.scan(range)) {
    printer.line(Blanks{3}, number, Column{11}, animal.breedColour, Blanks{2}, animal.shortName,
                 Blanks{2}, animal.sex, Blanks{2}, animal.born);
    sheet.count();
  }
  console.line();
  waitForEnter(console, "Pres ENTER to return to STOCK ");
  return Screen::Stock;
}

// Lists the matches with their record numbers and hands no number on: Retrieve and Modify each ask
// for one, so the user takes it from this list.
Screen search(Stud& run) {
  Console& console = run.console;
  console.heading(Blanks{24}, "SEARCH for INDIVIDUAL'S RECORD");
  const RecordRange range = askStockRange(run);
  console.line();
  const std::string key = askText(console, "Enter required short name: ");

  console.clear();
  console.paragraph(Blanks{6}, "Name", Blanks{27}, "Record");
  for (const auto& [number, animal] : run.stock.scan(range)) {
    // The scan runs to the end of the range, as several animals may share a short name or its
    // start.
    if (isNameOrItsStart(key, animal.shortName)) {
      console.line(Blanks{6}, animal.shortName, Blanks{10}, number);
    }
  }
  console.emptyLines(2);
  switch (keyAnswer(console, "Retrieve or Modify entry, or return to Stock (R, M or S) ", "rms")) {
    case 'r':
      return Screen::RetrieveIndividual;
    case 'm':
      return Screen::ModifyIndividual;
    default:
      return Screen::Stock;
  }
}

}  // namespace suite::ksmy
