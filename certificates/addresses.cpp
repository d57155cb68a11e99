// The breeder's and the owner's name and address.

#include "certificates/screens.h"
#include "common/screens/retyping.h"

namespace suite::zbl {
namespace {

/// The form, from row `top`. It is saved before the user says whether it is correct.
bool retypeAndConfirm(Console& console, Disk& disk, int recordNo, int top) {
  console.at({top, 1}).line("Please answer the following exactly as you would wish these to");
  console.paragraph("appear on the pedigree.");
  console.line("Six lines of not more than 30 characters.");
  retypeNameAndAddress(console, disk, recordNo, top + 6, EntryKind::TextOrBlanks);
  console.line();
  return askLetter(console, "Correct? (Y or N) ") != 'n';
}

}  // namespace

void breederAddressScreen(Console& console, Disk& disk) {
  do {
    console.clear();
    console.line(Blanks{27}, "BREEDER'S NAME and ADDRESS");
  } while (!retypeAndConfirm(console, disk, breederRecordNo, 3));
}

void ownerAddressScreen(Console& console, Disk& disk) {
  do {
    console.clear();
    console.paragraph(Blanks{27}, "OWNER'S NAME and ADDRESS");
    if (askLetter(console, "Proceed or skip (P or S) ") == 's') {
      return;
    }
  } while (!retypeAndConfirm(console, disk, ownerRecordNo, 5));
}

}  // namespace suite::zbl
