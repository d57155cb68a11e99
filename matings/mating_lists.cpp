// List matings and Print matings.

#include "common/screens/number_questions.h"
#include "common/screens/page_pause.h"
#include "matings/screens.h"

namespace suite::ksmy {
namespace {

constexpr std::string_view heading = "LIST of MATINGS";

// The count serves twice: it is shown to the user, and passed to askRange() along with the
// prompts. The labels are parameters because the list and the printout word them differently.
RecordRange askMatingRange(Stud& run, std::string_view countLabel, std::string_view firstPrompt) {
  run.console.heading(Blanks{30}, heading);
  run.console.paragraph(countLabel, run.matings.count());
  return askRange(run.console, firstPrompt, "End with record No, ", run.matings.count());
}

}  // namespace

Screen listMatings(Stud& run) {
  Console& console = run.console;
  const RecordRange range = askMatingRange(run, "Number of matings ", "Commence record no. ");
  console.clear();
  console.paragraph(Column{30}, heading);
  // The titles are typed out to match the rows below: "Sire" stands in column 12, where each row
  // puts the sire however many digits the number has. Change the two together.
  console.paragraph(" No.       Sire                 Dam                  Born          Young");
  PagePause pause{console, {.length = 19, .prompt = pressEnterToContinue}};
  for (const auto& [number, mating] : run.matings.scan(range)) {
    console.line(number, Column{12}, mating.sire, " ", mating.dam, " ", mating.born, Blanks{3},
                 mating.number);
    pause.count();
  }
  console.line();
  waitForEnter(console, "Press ENTER to return to OPTIONS ");
  return Screen::Options;
}

Screen printMatings(Stud& run) {
  Console& console = run.console;
  Printer& printer = run.printer;
  const RecordRange range = askMatingRange(run, "No. of records ", "Commence record No. ");
  // A refusal goes back to OPTIONS before anything has been printed.
  if (!askIfReady(console)) {
    return Screen::Options;
  }
  printer.paragraph(Blanks{6}, titleLine, Column{40}, heading);
  printer.paragraph("      No.     Sire                 Dam                  Born         Young");
  // Counts rows sent to the printer, but stops on the console after each 20.
  PagePause sheet{console, {20, PageBreak::EmptyRow, pressEnterToContinue}};
  for (const auto& [number, mating] : run.matings.scan(range)) {
    // The table is set further right than on the screen, with the sire in column 15, and has one
    // blank less before the number of young.
    printer.line(Blanks{5}, number, Column{15}, mating.sire, " ", mating.dam, " ", mating.born,
                 Blanks{2}, mating.number);
    sheet.count();
  }
  console.line();
  waitForEnter(console, "Press ENTER to return to Optione ");
  return Screen::Options;
}

}  // namespace suite::ksmy
