// Pedigree list and Print list.

#include "certificates/screens.h"
#include "common/console/typed_entry.h"
#include "common/pedigree/ancestor_list.h"

namespace suite::zbl {
namespace {

// Files each record under its own position number, so rows[5] holds position 5 with "5" as its
// first text. The name and registration are copied into strings, so the rows do not depend on the
// entries that the scan hands out.
AncestorRows listRows(const PedigreeFile& pedigree) {
  AncestorRows rows;
  for (const auto& [position, entry] : pedigree.scan({1, lastPosition})) {
    rows[position.whole()] = {std::to_string(position.whole()), std::string{entry.name.view()},
                              std::string{entry.registration.view()}};
  }
  return rows;
}

// Takes a TextOutput, so that the same heading can go to the screen or to the printer.
void writeHeading(TextOutput& out) {
  out.paragraph(Blanks{33}, "PEDIGREE LIST");
}

void showColumnHeads(Console& console, Blanks indent) {
  console.paragraph(indent, "Name", Blanks{16}, "Registration - Breed No. - Etc");
}

}  // namespace

void showPedigreeList(Console& console, const PedigreeFile& pedigree) {
  const AncestorRows rows = listRows(pedigree);
  writeHeading(console);
  showColumnHeads(console, Blanks{21});
  showNearGenerations(console, rows, "Great grandparents");
  // The next part starts by clearing the screen, so the near generations stay up until Enter.
  waitForEnter(console, "Press Enter for G - G - grandparents ");

  console.clear();
  showColumnHeads(console, Blanks{20});
  console.paragraph("G - G - grandparents");
  showFarGeneration(console, rows);
  console.line();
  waitForEnter(console, "Press Enter to return to OPTIONS  ");
}

void printPedigreeList(Console& console, Printer& printer, const PedigreeFile& pedigree) {
  writeHeading(console);
  console.paragraph("Set printer for 10 or 15 characters per inch.");
  // Only a lone N stops the printout. Enter alone or "no" comes back from askLetter as a blank,
  // and printing goes ahead.
  if (askLetter(console, "Ready to print Pedigree List (Y or N): ") == 'n') {
    return;
  }
  const AncestorRows rows = listRows(pedigree);
  printer.paragraph(titleLine);
  writeHeading(printer);
  printAncestorList(printer, rows);
  console.line();
  waitForEnter(console, "Press Enter to return to OPTIONS");
}

}  // namespace suite::zbl
