// Address: the breeder's five lines.

#include "blankforms/records.h"
#include "blankforms/screens.h"
#include "common/screens/retyping.h"

namespace suite::vyk {
namespace {

// The record is shown and retyped field by field and then written at once, before the user is
// asked whether it is correct. The file is closed again when this returns.
void retypeBreeder(Console& console, Disk& disk) {
  AddressFile file{disk, addressFileName};
  console.clear();
  showPublisherLines(console);
  showTitle(console.at({6, 1}), Column{33});
  console.at({14, 1}).paragraph("Please answer the following exactly as you wish these to appear");
  console.line("Not more than 25 characters for each of five lines");

  // The file holds a single record, so it is read from and written to number 1.
  AddressRecord breeder = file.read(1);
  showAndRetype(console, 18, "Name: ", breeder.name, EntryKind::TextOrBlanks);
  showAndRetype(console, 19, "Address: ", breeder.address1, EntryKind::TextOrBlanks);
  showAndRetype(console, 20, "         ", breeder.address2, EntryKind::TextOrBlanks);
  showAndRetype(console, 21, "         ", breeder.address3, EntryKind::TextOrBlanks);
  showAndRetype(console, 22, "         ", breeder.address4, EntryKind::TextOrBlanks);
  file.write(1, breeder);
}

}  // namespace

Screen addressScreen(Console& console, Disk& disk) {
  retypeBreeder(console, disk);
  console.line();
  const std::string answer = askText(console, "Correct? (Enter y or n) ");
  if (answer == "y") {
    console.clear();
    return Screen::Main;
  }
  // After n the screen starts again with the lines just saved, not with the earlier ones. Any
  // other answer, even an empty one, goes on to the dotted certificates.
  return answer == "n" ? Screen::Address : Screen::Dotted;
}

}  // namespace suite::vyk
