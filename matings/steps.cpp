/*
 * Holds small steps shared by the screens, which pair a question or an entry box with its usual
 * layout and colours.
 */
#include "common/screens/answers.h"
#include "common/screens/number_questions.h"
#include "matings/screens.h"

namespace suite::ksmy {

// formBox leaves the console black on white, so the form's last box must set it back to green.
void enterNotes(Console& console, int row, FixedText<150>& notes) {
  EntryField box = formBox;
  box.secondEnter = EntryKind::WholeLine;
  box.fill(console, {row, 11}, notes);
  console.setColour(colour::lightGreen);
  console.showCursor();
}

RecordRange askStockRange(Stud& run, std::string_view countLabel) {
  run.console.paragraph(countLabel, run.stock.count());
  return askRange(run.console, "Commence record no. ", "End with record No. ", run.stock.count());
}

bool askIfReady(Console& console, std::string_view prompt) {
  console.line();
  return askYesOrNo(console, prompt);
}

}  // namespace suite::ksmy
