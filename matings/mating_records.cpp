// One mating at a time: New record, Retrieve record, Modify record and Print records.

#include "common/screens/answers.h"
#include "common/screens/number_questions.h"
#include "common/screens/retyping.h"
#include "matings/screens.h"

namespace suite::ksmy {
namespace {

// The number of slots must be a multiple of this, because writeYoung() fills whole rows without
// testing for the last slot. Twelve slots give its four rows.
constexpr int youngPerRow = 3;

/// What differs between the three displays of a mating.
struct MatingLayout {
  Blanks margin{0};
  /// Between a parent's name and the label of its ID.
  Blanks gap{2};
  // The labels of the IDs are padded to 13 characters, so that what follows them lines up from row
  // to row.
  std::string_view sireIdLabel = "Sires's ID   ";
  std::string_view numberLabel = "Number      ";
};

constexpr MatingLayout retrieved{.sireIdLabel = "Sire's ID    "};
// retypeMating() types over this display at fixed places. The ID label starts in column 34 and its
// 13 characters end before column 47, where the ID is retyped. A change to a gap or a label here
// must be made there as well.
constexpr MatingLayout modified{};
constexpr MatingLayout onPaper{.margin = {4}, .gap = {5}, .numberLabel = "Number        "};

void writeParticulars(TextOutput& out, const MatingRecord& mating, const MatingLayout& layout) {
  // The names are bound by position, so they must follow the order of the fields in MatingLayout.
  const auto& [margin, gap, sireIdLabel, numberLabel] = layout;
  // Column{12} counts from the edge of the line, not from the margin, so the names stay in place
  // whatever the margin.
  out.line(margin, "Sire", Column{12}, mating.sire, gap, sireIdLabel, mating.sireId);
  out.line(margin, "Dam", Column{12}, mating.dam, gap, "Dam's ID     ", mating.damId);
  out.line(margin, "Born", Column{12}, mating.born, Blanks{10}, gap, numberLabel, mating.number);
}

/// Four rows, and an empty one under them.
void writeYoung(TextOutput& out, const MatingRecord& mating, const MatingLayout& layout) {
  for (int first = 0; first < youngSlots; first += youngPerRow) {
    out.print(layout.margin, Blanks{5});
    for (int slot = first; slot < first + youngPerRow; ++slot) {
      out.print(' ', slotLetter(slot), ' ', mating.young[slot]);
    }
    out.line();
  }
  out.line();
}

// The rows must agree with the boxes of enterMating(): the six labels take rows 4 to 9, and the
// twelve young rows 10 to 21.
void drawEntryForm(Console& console, int number) {
  console.heading(Blanks{35}, "NEW RECORD");
  console.line("Record No. ", number);
  for (const std::string_view label :
       {"Sire      ", "Sire's ID ", "Dam       ", "Dam's ID  ", "Born      ", "Number    "}) {
    console.line(label);
  }
  for (int slot = 0; slot < youngSlots; ++slot) {
    // The blanks are as long as "Young ", which keeps the slot letters in one column.
    console.line(slot == 0 ? "Young " : "      ", slotLetter(slot), Blanks{3});
  }
  console.paragraph("Notes     ");
}

// Fills a record in memory from top to bottom of the form. Storing it is left to the caller.
MatingRecord enterMating(Console& console) {
  MatingRecord mating;
  formBox.fill(console, {4, 13}, mating.sire);
  formBox.fill(console, {5, 13}, mating.sireId);
  formBox.fill(console, {6, 13}, mating.dam);
  formBox.fill(console, {7, 13}, mating.damId);
  formBox.fill(console, {8, 13}, mating.born);
  console.at({9, 13}).line(Blanks{2});
  mating.number = askWholeNumber(console, {9, 13});
  for (int slot = 0; slot < youngSlots; ++slot) {
    formBox.fill(console, {10 + slot, 13}, mating.young[slot]);
  }
  enterNotes(console, 22, mating.notes);
  return mating;
}

/// Shows the mating in rows 8 to 20, and lets every field be typed over.
void retypeMating(Console& console, MatingRecord& mating) {
  writeParticulars(console, mating, modified);
  console.line("Litter");
  writeYoung(console, mating, modified);
  console.paragraph("Notes");
  console.line(mating.notes);

  retype(console, {8, 12}, mating.sire);
  retype(console, {8, 47}, mating.sireId);
  retype(console, {9, 12}, mating.dam);
  retype(console, {9, 47}, mating.damId);
  retype(console, {10, 12}, mating.born);
  retypeNumber(console, {10, 47}, mating.number);
  for (int slot = 0; slot < youngSlots; ++slot) {
    // Follows the layout of writeYoung(): 5 blanks, a blank, the letter and a blank put the first
    // name in column 9, and each further name stands 23 columns on. Slot 4 is the second in the
    // second row: row 12 + 4 / 3 = 13, column 9 + 23 * 1 = 32.
    retype(console, {12 + slot / youngPerRow, 9 + 23 * (slot % youngPerRow)}, mating.young[slot]);
  }
  retype(console, {19, 1}, mating.notes, EntryKind::WholeLine);
}

void printMating(Printer& printer, RecordNumber number, const MatingRecord& mating) {
  const Blanks margin = onPaper.margin;
  printer.paragraph(margin, titleLine);
  printer.paragraph(margin, "Record No. ", number);
  writeParticulars(printer, mating, onPaper);
  printer.line();
  printer.paragraph(margin, "Litter");
  writeYoung(printer, mating, onPaper);
  printer.paragraph(margin, "Notes");
  printer.paragraph(margin, mating.notes);
}

// Gives nothing if no record is chosen. Each caller then decides which bar to go back to.
std::optional<RecordNumber> askDesiredRecord(Stud& run) {
  run.console.paragraph("Number of records  ", run.matings.count());
  return askRecord(run.console, "Select desired record No. ", run.matings.count());
}

Screen againOrOptions(Console& console, std::string_view prompt, Screen again) {
  return keyAnswer(console, prompt, "yo") == 'y' ? again : Screen::Options;
}

}  // namespace

Screen newMating(Stud& run) {
  Console& console = run.console;
  // The new record goes to the end of the file, so its number is one more than the present count.
  drawEntryForm(console, run.matings.count() + 1);
  // Appended once the whole form is filled in. If Esc throws out of enterMating(), the file gains
  // no record.
  run.matings.append(enterMating(console));
  console.emptyLines(2);
  console.line("Record completed.");
  return againOrOptions(console, "Record another litter return to Options (Y or O) ",
                        Screen::NewMating);
}

Screen retrieveMating(Stud& run) {
  Console& console = run.console;
  console.heading(Blanks{30}, "RETRIEVE RECORD");
  const auto number = askDesiredRecord(run);
  if (!number) {
    return Screen::Options;
  }
  const MatingRecord mating = run.matings.read(*number);
  console.clear();
  console.paragraph("Record No.", *number);
  writeParticulars(console, mating, retrieved);
  console.line();
  console.line("Litter");
  writeYoung(console, mating, retrieved);
  console.paragraph("Notes ");
  console.line(mating.notes);
  console.emptyLines(2);
  return againOrOptions(console, "Another desired record or return to Options (Y or O) ",
                        Screen::RetrieveMating);
}

Screen modifyMating(Stud& run) {
  Console& console = run.console;
  const int count = run.matings.count();
  // Clears the screen itself, because it is passed on to be called from within the question.
  const auto drawHead = [&] {
    console.clear();
    console.heading(Blanks{32}, "MODIFY RECORD");
    console.paragraph("Number of records", count, Blanks{30}, "Press ENTER for no change");
  };
  const auto number = askRecordAboveForm(console, drawHead, "Select record to be modified ", count);
  if (!number) {
    return Screen::Options;
  }
  MatingRecord mating = run.matings.read(*number);
  console.emptyLines(2);
  retypeMating(console, mating);
  // The changes are made to a copy and written back in one go, so leaving halfway through the
  // fields keeps the stored record as it was.
  run.matings.write(*number, mating);
  console.emptyLines(4);
  return againOrOptions(console, "Modify another record or return to Options (Y or O) ",
                        Screen::ModifyMating);
}

Screen printRecords(Stud& run) {
  Console& console = run.console;
  console.heading(Column{30}, "PRINTING RECORD");
  const auto number = askDesiredRecord(run);
  // Choosing no record goes back to the PRINTING bar, whereas a refusal at the next question goes
  // to OPTIONS.
  if (!number) {
    return Screen::MatingsPrinting;
  }
  if (!askIfReady(console, "Ready to print (Y or N ) ")) {
    return Screen::Options;
  }
  console.clear();
  printMating(run.printer, *number, run.matings.read(*number));
  console.line();
  return askYesOrNo(console, "Print another record (Y or N) ") ? Screen::PrintRecords
                                                               : Screen::Options;
}

}  // namespace suite::ksmy
