// The operator's (that is, the breeder's) and the owner's name and address.

#include "common/screens/answers.h"
#include "common/screens/retyping.h"
#include "register/screens.h"

namespace suite::dvcs {
namespace {

constexpr std::string_view answerExactly =
    "Please answer the following exactly as you wish these to appear.";

/// The owner has only four address lines here. The fifth stays as the certificate program left it.
void retypeOwner(Console& console, Disk& disk, bool showsName) {
  NameAddressFile file{disk, nameAddressFileName};
  NameAddressRecord owner = file.read(ownerRecordNo);
  if (showsName) {
    // "Name:    " is nine characters wide, which puts the name at column 10, where retype works
    // below.
    console.at({11, 1}).line("Name:    ", owner.name);
  }
  retype(console, {11, 10}, owner.name, EntryKind::WholeLine);
  retypeAddress(console, 13, owner, 4, EntryKind::WholeLine);
  // Stored before the user has said whether it is correct, so another round reads back what was
  // typed and only the mistakes need retyping.
  file.write(ownerRecordNo, owner);
}

}  // namespace

// Each round clears the screen and goes through the breeder's record again until the user answers
// yes.
void operatorAddress(Console& console, Disk& disk) {
  do {
    console.clear();
    console.heading(Column{27}, "OPERATOR'S NAME and ADDRESS");
    console.paragraph(answerExactly);
    console.line("Six lines, each not more than 30 characters.");
    retypeNameAndAddress(console, disk, breederRecordNo, 8, EntryKind::WholeLine);
    console.line();
  } while (!askYesOrNo(console, "Correct? (Y or N) "));
}

void ownerAddress(Console& console, Disk& disk) {
  console.heading(Column{26}, "OWNER'S NAME and ADDRESS");
  console.paragraph(answerExactly);
  console.paragraph("Five lines, each not more than 30 characters.");
  console.paragraph("If a line is not required, press Enter ");
  if (keyAnswer(console, "Insert or Skip name/address (I or S) ", "is") == 's') {
    // Skip leaves the stored owner unchanged.
    return;
  }
  bool firstTime = true;
  do {
    // exchange gives true in the first round and false from then on, so the stored name is written
    // out in the first round alone.
    retypeOwner(console, disk, std::exchange(firstTime, false));
    console.line();
  } while (!askYesOrNo(console, "Correct (Y or N) "));
}

}  // namespace suite::dvcs
