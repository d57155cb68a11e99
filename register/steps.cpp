/*
 * Puts out the parts of the register's screens that come before a list, an affix search or a
 * sorted index: heads, name lines and the questions for a range of records. The functions work on
 * the Register they are given, whose console shows the questions and whose animals supply the
 * record count. A range is asked for first, and only then is the affix asked for or the sort set
 * up.
 */
#include <string>

#include "common/console/typed_entry.h"
#include "common/screens/number_questions.h"
#include "register/screens.h"

namespace suite::dvcs {

void showMenuHead(Register& run, const DatabaseHeader& header) {
  showMenuTitle(run.console, 33, menuTitle);
  header.show(run.console, run.path, run.animals.count());
}

void showNameHeads(Console& console) {
  console.paragraph(" Rec.", Column{21}, "Name", Blanks{18}, "Registration - Breed - Etc.");
}

void showNameLine(Console& console, RecordNumber number, const IndividualRecord& animal) {
  console.line(number, Column{10}, animal.name, Blanks{3}, animal.registration);
}

AffixQuery askForAffix(Register& run, std::string_view heading) {
  Console& console = run.console;
  console.heading(heading);
  console.paragraph("   No. of records ", run.animals.count());
  const RecordRange range = askRange(console, "   Commence with record No. ",
                                     "   End with record number No. ", run.animals.count());
  console.line();
  // The range is already answered here, so the affix is the last question.
  return {range.rounded(), askText(console, "   Enter required affix or prefix ")};
}

IndexSort askAndSortIndex(Register& run, std::string_view countLabel) {
  Console& console = run.console;
  const int count = run.animals.count();
  console.paragraph(countLabel, count);
  const RecordRange range =
      askRange(console, "   Commence with record No. ", "   End with record No. ", count)
          .within(count);
  console.line();
  console.line("   Please wait");
  IndexSort sort{run.animals, &IndividualRecord::name, range, range.last.whole()};

  // The counter stands for one pass over the range for every record but its last.
  if (const int passes = range.last.whole() - range.first.whole(); passes > 0) {
    // The counter lives in the Register and grows from sort to sort. Records 3 to 7 add 4, while a
    // range of one record adds nothing and leaves the number on the screen as it was.
    run.sortCounter += passes;
    const std::string digits = std::to_string(run.sortCounter);
    // The blanks and digits together fill ten places: 45 gets 8 blanks and 1234 gets 6, so the
    // last digit stays in one column as the number grows.
    console.at({11, 4}).lineIn(colour::blackOnLightGreen,
                               Blanks{10 - static_cast<int>(digits.size())}, digits);
  }
  return sort;
}

}  // namespace suite::dvcs
