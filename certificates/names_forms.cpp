// Names/addresses: Additional, Retrieve and Modify.

#include "certificates/screens.h"
#include "common/screens/entry_field.h"
#include "common/screens/number_questions.h"
#include "common/screens/retyping.h"

namespace suite::zbl {
namespace {

using enum NamesScreen;

constexpr std::string_view numberPrompt = "Select number of name/address ";

/// Calls `take(place, field)` for each field but the notes: on every second row from `place`, in
/// the order of the forms.
template <class Take>
void forEachLine(NamesRecord& person, Position place, Take take) {
  // The comma fold runs from left to right and moves down two rows after each field. From row 5
  // the last name is on 5, the address on 9 to 15 and the telephone on 19. The place is a copy, so
  // the caller's stays as it was.
  const auto takeInTurn = [&](auto&... fields) { ((take(place, fields), place.row += 2), ...); };
  takeInTurn(person.lastName, person.firstNames, person.address1, person.address2, person.address3,
             person.address4, person.postCode, person.telephone);
}

// Each label is ten characters long, so the fields begin in column 11. modifyName retypes them
// there and relies on both the width and the order.
void showPerson(Console& console, const NamesRecord& person) {
  console.paragraph("Name      ", person.lastName);
  console.paragraph("          ", person.firstNames);
  console.paragraph("Address   ", person.address1);
  console.paragraph("          ", person.address2);
  console.paragraph("          ", person.address3);
  console.paragraph("          ", person.address4);
  console.paragraph("          ", person.postCode);
  console.paragraph("Telephone ", person.telephone);
  console.line("Notes     ", person.notes);
}

}  // namespace

NamesScreen addName(Console& console, NamesFile& names) {
  console.paragraph(Column{27}, "ENTERING NAMES and ADDRESSES");
  // The new record is appended at the end, so its number is one more than the present count.
  console.paragraph("Record No.       ", names.count() + 1);
  // The labels stand in the order of forEachLine with two rows for each, so that a label and its
  // box share a row. A field added to one must be added to the other.
  for (const std::string_view label :
       {"Last name      ", "First name(s)  ", "Address        ", "Address        ",
        "Address        ", "Address        ", "Post code      ", "Telephone      ", "Notes "}) {
    console.paragraph(label);
  }

  const EntryField box{.colourAfter = colour::lightGrey, .secondEnter = EntryKind::WholeLine};
  NamesRecord person;
  forEachLine(person, {5, 19},
              [&](Position place, auto& field) { box.fill(console, place, field); });
  // The notes are left out of forEachLine because their place follows no common rule: here they
  // start in column 11 beside their label, while modifyName retypes them from column 1.
  box.fill(console, {21, 11}, person.notes);
  console.showCursor();
  // The record is stored as soon as the notes are done, with no question whether it is correct.
  names.append(person);

  console.emptyLines(3);
  console.lineIn(colour::lightGreen, "Entry completed");
  return askWhereNext(console, "Enter another name/address (Y or N)  ", {{'n', Menu}}, Additional);
}

// Takes the register as const: it shows a record and cannot change it. Without a number it goes
// back to the menu.
NamesScreen retrieveName(Console& console, const NamesFile& names) {
  console.paragraph(Blanks{27}, "RETRIEVE NAME AND ADDRESS");
  console.paragraph("Number of names and addresses: ", names.count());
  const std::optional<RecordNumber> number = askRecord(console, numberPrompt, names.count());
  if (!number) {
    return Menu;
  }
  console.clear();
  console.line("Selected name/address: ", *number);
  console.emptyLines(2);
  showPerson(console, names.read(*number));
  console.emptyLines(2);
  return askWhereNext(console, "Another name/address (Y or N) ", {{'n', Menu}}, Retrieve);
}

// Shows the stored person first and then goes over the same fields in place, so the user sees what
// Enter would keep.
NamesScreen modifyName(Console& console, NamesFile& names) {
  console.paragraph(Blanks{26}, "MODIFY NAME and ADDRESS");
  console.paragraph("Number of name and addresse: ", names.count());
  // The record is written back under this number, so it has to be one that exists; without a
  // number nothing is touched.
  const std::optional<RecordNumber> number =
      askExistingRecord(console, numberPrompt, names.count());
  if (!number) {
    return Menu;
  }
  console.clear();
  console.paragraph("Modifying name/address no.", *number, Column{37}, "* * * * *", Column{54},
                    "Press ENTER for no change");
  // The whole record is read, changed in memory and written back once at the end, so fields the
  // user leaves alone keep their contents.
  NamesRecord person = names.read(*number);
  showPerson(console, person);
  // Row 3 is where showPerson puts the last name, below the heading paragraph.
  forEachLine(person, {3, 11}, [&](Position place, auto& field) {
    retype(console, place, field, EntryKind::WholeLine);
  });
  retype(console, {20, 1}, person.notes, EntryKind::WholeLine);
  names.write(*number, person);

  console.line();
  console.line("Modification completed");
  return askWhereNext(console, "Modify another name/address (Y or N)  ", {{'n', Menu}}, Modify);
}

}  // namespace suite::zbl
