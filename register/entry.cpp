// Add new record and Check record.

#include "common/screens/answers.h"
#include "common/screens/entry_field.h"
#include "common/screens/number_questions.h"
#include "common/screens/retyping.h"
#include "register/screens.h"

namespace suite::dvcs {
namespace {

// Adds new records and lets stored ones be typed over. addNewRecord takes the name first, looks
// for a namesake, takes the other fields and appends the record; if the user then finds a mistake,
// correctNewRecord goes on with the stored copy. checkRecord asks for a number and opens that
// record. Both ways of correcting go through retypeRecord, which reads, edits and writes back a
// single record. The two screens end by returning the Screen to show next.
constexpr std::string_view particularsLabels =
    "Title                         Sex                      Born                  ";
constexpr std::string_view numberLabels =
    "Individual's No.              Sire's No.               Dam's No.             ";

/// Shows record `number` in seven rows from `top`, lets every field be typed over, and stores it.
void retypeRecord(Register& run, RecordNumber number, int top) {
  Console& console = run.console;
  const int names = top + 2;
  const int particulars = top + 4;
  const int numbers = top + 6;
  console.at({top, 1}).line(
      "                Individual              Registration - Breed No. - Etc");
  // Labels go down before the values, because their lines are padded with blanks that would wipe
  // out anything already printed on the same row.
  console.at({particulars, 1}).line(particularsLabels);
  console.at({numbers, 1}).line(numberLabels);

  // The fields are edited in this copy. The file keeps the old record until the write at the end,
  // after all eight fields have been passed.
  IndividualRecord animal = run.animals.read(number);
  console.at({names, 8}).print(animal.name, Column{41}, animal.registration);
  console.at({particulars, 8}).print(animal.title, Column{37}, animal.sex, Column{62}, animal.born);
  console.at({numbers, 18})
      .print(animal.individualNo, Column{41}, animal.sireNo, Column{65}, animal.damNo);

  retype(console, {names, 8}, animal.name);
  retype(console, {names, 41}, animal.registration);
  retype(console, {particulars, 8}, animal.title);
  retype(console, {particulars, 37}, animal.sex);
  retype(console, {particulars, 62}, animal.born);
  retypeLink(console, {numbers, 19}, animal.individualNo);
  retypeLink(console, {numbers, 42}, animal.sireNo);
  retypeLink(console, {numbers, 66}, animal.damNo);
  run.animals.write(number, animal);
}

// The record must already be in the file. Each round reads it afresh, so a no at the end brings
// back the corrections of the round before, and only a yes leaves the loop.
void correctNewRecord(Register& run, int number) {
  Console& console = run.console;
  do {
    console.clear();
    console.at({2, 29}).lineIn(colour::lightRed, " ENTERING RECORD");
    console.at({5, 25}).line("Press Enter if entry is correct");
    console.at({16, 1}).line(
        "Tag No.                       Tag No.                  Tag No.               ");
    retypeRecord(run, number, 8);
    console.emptyLines(2);
  } while (!askYesOrNo(console, "Entries correct (Y or N) "));
}

// The rows and columns here must agree with the boxes filled later: the name at {10, 10} under the
// head on row 8, and the title at {13, 8} beside its label on row 13.
void drawEntryForm(Console& console, int number) {
  console.at({2, 30}).lineIn(colour::lightRed, " ENTERING RECORD");
  console.at({5, 1}).line("Record No. ", Column{30},
                          "Press Enter twice for names and registration");
  console.at({8, 1}).line(
      "               Individual's Name           Registration - Breed No. - Etc");
  console.at({13, 1}).line(particularsLabels);
  console.at({16, 1}).line(numberLabels);
  console.at({5, 11}).line(number);
}

// The name is left out because the caller has already taken it and checked it for a namesake.
void enterAllButName(Console& console, IndividualRecord& animal) {
  const EntryField box{.hidesCursor = false};
  box.fill(console, {10, 44}, animal.registration);
  box.fill(console, {13, 8}, animal.title);
  box.fill(console, {13, 37}, animal.sex);
  box.fill(console, {13, 62}, animal.born);
  animal.individualNo = askWholeNumber(console, {16, 19});
  animal.sireNo = askWholeNumber(console, {16, 43});
  animal.damNo = askWholeNumber(console, {16, 67});
}

// Reads through the file from the scan's start and stops at the first equal name, so of several
// namesakes only that one is reported. An empty file gives nothing.
std::optional<RecordNumber> findName(const Animals& animals, const FixedText<30>& name) {
  for (const auto& [number, animal] : animals.scan()) {
    if (animal.name == name) {
      return number;
    }
  }
  return std::nullopt;
}

Screen warnOfDuplicate(Console& console, RecordNumber number, std::string_view name) {
  console.clear();
  console.at({4, 1}).lineIn(colour::blinkingGreen, "Individual already entered");
  console.line();
  console.paragraph(Blanks{5}, " No.", Column{20}, "Name");
  console.paragraph(Blanks{5}, number, Column{20}, name);
  console.paragraph("Check individual's, sire's and dam's number if necessary");
  switch (keyAnswer(console, "Return to Add, Check individual or Options ( A, C or O) ", "aco")) {
    case 'a':
      return Screen::AddNewRecord;
    case 'c':
      return Screen::CheckRecord;
    // This is the answer O. Nothing has been stored when the warning appears, so each of the three
    // ways out drops the name just typed.
    default:
      return Screen::Options;
  }
}

}  // namespace

Screen addNewRecord(Register& run) {
  Console& console = run.console;
  // The number the record will have once appended: with 12 records on file it is 13.
  // correctNewRecord relies on it, so nothing else may be appended in between.
  const int number = run.animals.count() + 1;
  drawEntryForm(console, number);
  IndividualRecord animal;
  EntryField{}.fill(console, {10, 10}, animal.name);
  // Checked before the other fields are asked for, so a duplicate costs the user only the typing
  // of the name.
  if (const auto namesake = findName(run.animals, animal.name)) {
    return warnOfDuplicate(console, *namesake, animal.name);
  }
  enterAllButName(console, animal);

  console.line();
  const char answer = keyAnswer(console, "Entries correct (Y or N) or cancel (C) ", "ync");
  if (answer == 'c') {
    return Screen::Options;
  }
  // A no is stored as well as a yes, since correctNewRecord works on the file by record number.
  // Only cancelling leaves the file as it was.
  run.animals.append(animal);
  if (answer == 'n') {
    correctNewRecord(run, number);
  }
  console.line();
  return askYesOrNo(console, "Enter another individual (Y or N) ") ? Screen::AddNewRecord
                                                                   : Screen::Options;
}

Screen checkRecord(Register& run) {
  Console& console = run.console;
  const int count = run.animals.count();
  const auto drawHead = [&] {
    console.clear();
    console.at({2, 31}).lineIn(colour::lightRed, "CHECKING RECORD");
    console.at({5, 1}).line("No. of records ", count, Blanks{25},
                            "Press Enter if entry is correct");
    console.emptyLines(2);
  };
  const auto number =
      askRecordAboveForm(console, drawHead, "No. of individual to be checked ", count);
  if (!number) {
    return Screen::Options;
  }
  // Starting from row 11 puts the names on row 13 and the numbers on row 17, below the head. The
  // changes are stored without a further question.
  retypeRecord(run, *number, 11);
  console.emptyLines(3);
  return askYesOrNo(console, "Check another individual (Y or N) ") ? Screen::CheckRecord
                                                                   : Screen::Options;
}

}  // namespace suite::dvcs
