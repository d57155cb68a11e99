// Printing: an animal's page of show results on paper.

#include "common/screens/answers.h"
#include "shows/screens.h"

namespace suite::plq {
namespace {

// Carries the result out of offerPrintout, so that the next question is asked once the files there
// are gone.
enum class Outcome { NotFound, Declined, Printed };

void printPage(Printer& printer, const ShowNameRecord& animal, const ShowRecord& page) {
  // The title goes out twice, first at the left margin and then from column 30.
  printer.paragraph(titleLine);
  printer.paragraph(Column{30}, titleLine);
  // A gap of 1 puts an empty line under each of the two lines; the screen page uses 0 and keeps
  // them together.
  writeParticulars(printer, animal, 1);
  // The heads stand at other columns than on the screen.
  printer.line(Column{4}, "Date", Column{18}, "Show/Venue", Column{36}, "Class", Column{44},
               "Judge", Column{60}, "Award");
  printer.paragraph(Repeat{76, '_'});
  // All 38 lines are printed, the empty ones too, so each page has the same length.
  for (const ResultLine& line : page.resultLines) {
    printer.line(line);
  }
}

// Looks the name up before asking about the printer, so the user is asked to get ready only for an
// animal that exists.
Outcome offerPrintout(Machine machine, std::string_view name) {
  const NamesFile names{machine.disk, namesFileName};
  const PagesFile pages{machine.disk, pagesFileName};
  const std::optional<RecordNumber> number = findAnimal(names, name);
  if (!number) {
    return Outcome::NotFound;
  }
  machine.console.line();
  if (!askYesOrNo(machine.console, "Ready to print (Y or N) ")) {
    return Outcome::Declined;
  }
  printPage(machine.printer, names.read(*number), pages.read(*number));
  return Outcome::Printed;
}

}  // namespace

Screen printing(Machine machine) {
  Console& console = machine.console;
  // The name is an argument, so it is typed before offerPrintout opens either file.
  switch (offerPrintout(machine, askName(console, "* * PRINTING PELQUOR * *"))) {
    case Outcome::NotFound:
      return askToTryAgain(console, Screen::Printing);
    case Outcome::Declined:
      return Screen::Options;
    case Outcome::Printed:
      break;
  }
  console.line();
  return askOptionsOrExit<Screen>(console);
}

}  // namespace suite::plq
