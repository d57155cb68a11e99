// One individual of the stock at a time: New record, Retrieve record and Modify record.

#include "common/screens/answers.h"
#include "common/screens/number_questions.h"
#include "common/screens/retyping.h"
#include "matings/screens.h"

namespace suite::ksmy {
namespace {

// Writes 14 labels, one to a row, which land on rows 5 to 18. enterIndividual places its boxes on
// those rows by number, so a label added, removed or moved here needs the same change there.
void drawEntryForm(Console& console, int number) {
  console.heading(Blanks{35}, "NEW RECORD");
  console.paragraph("Individual's record No. ", number);
  for (const std::string_view label :
       {"Breed/Colour ", "Full name    ", "Short name   ", "ID           ", "Sex          ",
        "Born         ", "Died         ", "Sire         ", "Sires's ID   ", "Dam          ",
        "Dam's ID     ", "Ind Rec No.  ", "Sire Rec No. ", "Dam Rec No.  "}) {
    console.line(label);
  }
  console.line();
  console.paragraph("Notes ");
}

// Fills the boxes in the order of the labels. The three numbers come before the notes here but
// after them in StockRecord, so the file's layout must not be taken from this order.
StockRecord enterIndividual(Console& console) {
  StockRecord animal;
  formBox.fill(console, {5, 16}, animal.breedColour);
  formBox.fill(console, {6, 16}, animal.fullName);
  formBox.fill(console, {7, 16}, animal.shortName);
  formBox.fill(console, {8, 16}, animal.id);
  formBox.fill(console, {9, 16}, animal.sex);
  formBox.fill(console, {10, 16}, animal.born);
  formBox.fill(console, {11, 16}, animal.died);
  formBox.fill(console, {12, 16}, animal.sire);
  formBox.fill(console, {13, 16}, animal.sireId);
  formBox.fill(console, {14, 16}, animal.dam);
  formBox.fill(console, {15, 16}, animal.damId);
  animal.individualNo = askWholeNumber(console, {16, 16});
  animal.sireNo = askWholeNumber(console, {17, 16});
  animal.damNo = askWholeNumber(console, {18, 16});
  // The notes come last because enterNotes also ends the form's black on white.
  enterNotes(console, 20, animal.notes);
  return animal;
}

// Shared by the Retrieve and Modify screens. retypeIndividual relies on the widths of these labels
// and gaps for its columns 23, 45 and 66.
void showRecordNumbers(Console& console, const StockRecord& animal) {
  console.paragraph("Individual's Rec No. ", animal.individualNo, Blanks{4}, "Sire's Rec No. ",
                    animal.sireNo, Blanks{4}, "Dam's Rec No. ", animal.damNo);
}

void showIndividual(Console& console, RecordNumber number, const StockRecord& animal) {
  console.paragraph("Individual No. ", number, Column{30}, "Breed/Colour:   ", animal.breedColour);
  console.paragraph("Full name:   ", animal.fullName);
  console.paragraph("ID - Short name:   ", animal.id, Blanks{2}, animal.shortName);
  console.paragraph(Blanks{15}, "Sex", Blanks{12}, "Born", Blanks{13}, "Died");
  console.paragraph(Blanks{14}, animal.sex, Blanks{8}, animal.born, Blanks{6}, animal.died);
  console.paragraph(Blanks{15}, "ID - Sire", Blanks{29}, "ID - Dam");
  console.paragraph(Blanks{5}, animal.sireId, Blanks{2}, animal.sire, Blanks{10}, animal.damId,
                    Blanks{2}, animal.dam);
  showRecordNumbers(console, animal);
  console.paragraph("Notes ", animal.notes);
}

// Draws the current values at the places where retypeIndividual will then edit them. Each
// paragraph takes two rows, which gives the odd rows 5 to 15 there; a change to a label, a gap or
// the order moves the fields.
void drawModifyForm(Console& console, RecordNumber number, const StockRecord& animal) {
  console.paragraph("Individual No. ", number, Blanks{30}, "Press ENTER for no change");
  console.paragraph("Breed/Colour   ", animal.breedColour);
  console.paragraph("Full name    ", animal.fullName);
  console.paragraph("ID - short name     ", animal.id, Blanks{5}, animal.shortName);
  console.paragraph("Sex   ", animal.sex, Blanks{5}, "Born  ", animal.born, Blanks{4}, "Died  ",
                    animal.died);
  console.paragraph("ID - sire  ", animal.sireId, " ", animal.sire, Blanks{4}, "ID - dam  ",
                    animal.damId, " ", animal.dam);
  showRecordNumbers(console, animal);
  console.paragraph("Notes");
  console.line(animal.notes);
}

// The places are counted from drawModifyForm. In the row of the sex, for instance, "Sex   " fills
// columns 1 to 6 and the value starts at 7; its 6 characters, 5 blanks and the 6 of "Born  " then
// put the birth date at 7 + 6 + 5 + 6 = 24.
void retypeIndividual(Console& console, StockRecord& animal) {
  retype(console, {5, 16}, animal.breedColour);
  retype(console, {7, 14}, animal.fullName);
  retype(console, {9, 21}, animal.id);
  retype(console, {9, 31}, animal.shortName);
  retype(console, {11, 7}, animal.sex);
  retype(console, {11, 24}, animal.born);
  retype(console, {11, 44}, animal.died);
  retype(console, {13, 12}, animal.sireId);
  retype(console, {13, 18}, animal.sire);
  retype(console, {13, 52}, animal.damId);
  retype(console, {13, 58}, animal.dam);
  // These three places are fixed: they meet the numbers shown while those have one digit each.
  retypeLink(console, {15, 23}, animal.individualNo);
  retypeLink(console, {15, 45}, animal.sireNo);
  retypeLink(console, {15, 66}, animal.damNo);
  retype(console, {19, 1}, animal.notes, EntryKind::WholeLine);
}

// Retrieve and Modify call this twice, before the question and again before the record, so that
// the record is drawn from the same rows whatever the question left behind.
void startScreen(Console& console, std::string_view heading) {
  console.clear();
  console.heading(Blanks{30}, heading);
}

}  // namespace

Screen newIndividual(Stud& run) {
  Console& console = run.console;
  // A new record goes after the last, so its number is the count plus one: with 12 animals the
  // form shows 13.
  drawEntryForm(console, run.stock.count() + 1);
  // The record is appended only once the whole form is filled. An EscPressed on the way leaves the
  // stock as it was.
  run.stock.append(enterIndividual(console));
  console.emptyLines(2);
  const char answer =
      keyAnswer(console, "Record another individual or return to stock (A or S) ", "as");
  return answer == 'a' ? Screen::NewIndividual : Screen::Stock;
}

Screen retrieveIndividual(Stud& run) {
  Console& console = run.console;
  startScreen(console, "RETRIEVE RECORD");
  console.paragraph("Number of records   ", run.stock.count());
  const auto number =
      askRecord(console, "Enter desired individual's record number ", run.stock.count());
  if (!number) {
    return Screen::Stock;
  }
  startScreen(console, "RETRIEVE RECORD");
  showIndividual(console, *number, run.stock.read(*number));
  const char answer =
      keyAnswer(console, "Another desired record or return to stock (A or S) ", "as");
  return answer == 'a' ? Screen::RetrieveIndividual : Screen::Stock;
}

Screen modifyIndividual(Stud& run) {
  Console& console = run.console;
  startScreen(console, "MODIFY RECORD");
  console.paragraph("Number of records ", run.stock.count());
  const auto number = askExistingRecord(console, "Enter individual's record number to be modified ",
                                        run.stock.count());
  if (!number) {
    return Screen::Stock;
  }
  // The changes are made on a copy in memory, and the write below puts back the whole record, so a
  // form left by EscPressed changes nothing on file.
  StockRecord animal = run.stock.read(*number);
  startScreen(console, "MODIFY RECORD");
  drawModifyForm(console, *number, animal);
  retypeIndividual(console, animal);
  run.stock.write(*number, animal);
  console.emptyLines(3);
  const char answer =
      keyAnswer(console, "Modify another record or return to stock (M or S) ", "ms");
  return answer == 'm' ? Screen::ModifyIndividual : Screen::Stock;
}

}  // namespace suite::ksmy
