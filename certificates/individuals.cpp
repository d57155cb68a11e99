// Enter individuals and Check individuals.

#include "certificates/screens.h"
#include "common/pedigree/positions.h"
#include "common/screens/entry_field.h"
#include "common/screens/number_questions.h"
#include "common/screens/retyping.h"

namespace suite::zbl {
namespace {

// The name and registration columns start at 13 and 47 in both screens below, so the headings and
// those numbers must be changed together.
constexpr std::string_view columnHeads =
    " No.                  Individual              Registration - Breed No. - Etc";

/// The next boxes cannot be left without overwriting their position. So where that holds something
/// only Y goes on; elsewhere anything but N does.
bool askForAnother(Console& console, bool nextIsFilled) {
  constexpr std::string_view prompt = "Enter another individual (Y or N) ";
  for (;;) {
    // Taken before the prompt is written, as rewriteLine needs it when the answer is accepted or
    // asked for again.
    const Frame before = console.at({12, 1}).frame();
    const char answer = askLetter(console, prompt);
    if (answer == 'n') {
      return false;
    }
    console.rewriteLine(before, prompt);
    // If the next position is filled, x is asked again; if it is empty, x counts as yes.
    if (answer == 'y' || !nextIsFilled) {
      return true;
    }
  }
}

std::optional<RecordNumber> askPosition(Console& console) {
  const auto drawHead = [&] {
    console.clear();
    console.at({5, 31}).line("CHECKING INDIVIDUALS");
    console.emptyLines(2);
  };
  return askRecordAboveForm(console, drawHead, "No. of individual to be checked:  ", lastPosition);
}

void retypePosition(Console& console, PedigreeFile& pedigree, RecordNumber position) {
  PedigreeEntry entry = pedigree.read(position);
  console.at({10, 1}).paragraph(columnHeads);
  console.line(position, Column{13}, entry.name, Column{47}, entry.registration);
  // Each field is retyped at the place where the line above has just shown it, so the two must
  // agree in row and columns.
  retype(console, {12, 13}, entry.name);
  retype(console, {12, 47}, entry.registration);
  pedigree.write(position, entry);
}

}  // namespace

// Goes through the positions from 1 upwards and writes each one before asking whether to go on, so
// N keeps everything entered so far.
void enterIndividuals(Console& console, PedigreeFile& pedigree) {
  const EntryField box{.colourAfter = colour::lightGrey, .hidesCursor = false};
  console.at({6, 26}).paragraph("ENTERING LIST OF INDIVIDUALS");
  console.line(columnHeads);
  for (PedigreePosition position = 1; position <= lastPosition; ++position) {
    // Each position starts from a new entry, not from the stored one, so whatever was stored there
    // is replaced even if little is typed.
    PedigreeEntry entry;
    console.at({10, 1}).line(position);
    box.fill(console, {10, 13}, entry.name);
    box.fill(console, {10, 47}, entry.registration);
    pedigree.write(position, entry);
    // The first test keeps the read from going past the last position.
    const bool nextIsFilled = position < lastPosition && !pedigree.read(position + 1).isEmpty();
    if (!askForAnother(console, nextIsFilled)) {
      break;
    }
    // Blanks out both boxes, 30 characters each, so that the last entry does not show under the
    // next.
    console.at({10, 13}).line(Blanks{30}, Column{47}, Blanks{30});
  }
  waitForEnter(console.at({15, 1}), "Entering complete.  Press Enter to return to OPTIONS ");
}

// Repeats until askPosition gives no number, the last position has been retyped, or the user
// stops.
void checkIndividuals(Console& console, PedigreeFile& pedigree) {
  while (const std::optional<RecordNumber> position = askPosition(console)) {
    retypePosition(console, pedigree, *position);
    // After the last position there is no question; the check is over.
    if (position->asTyped() == lastPosition) {
      return;
    }
    console.emptyLines(2);
    const char answer = askLetter(console, "Check another individual (Y or N) ");
    if (answer == 'n') {
      return;
    }
    // A letter other than Y or N also ends the check, but shows the whole pedigree list first.
    if (answer != 'y') {
      console.clear();
      showPedigreeList(console, pedigree);
      return;
    }
  }
}

}  // namespace suite::zbl
