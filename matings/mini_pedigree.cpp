// Mini-pedigree.

#include "common/pedigree/mini_pedigree.h"

#include "common/screens/number_questions.h"
#include "matings/screens.h"

namespace suite::ksmy {
namespace {

// Follows the parent links from the subject only as far as lastMiniPosition, then writes position
// 1, the subject, at the top. drawMiniPedigree gets the same callback, so a position without a
// recorded animal reads as unknown there too.
void drawTree(Console& console, const Animals& stock, RecordNumber subjectNo) {
  const Lineage lineage = followLinks(stock, subjectNo, lastMiniPosition);
  const auto showPosition = [&](PedigreePosition position) {
    if (const auto& number = lineage[position]) {
      console.line(*number, stock.read(*number).shortName);
    } else {
      console.line("* * Unknown");
    }
  };
  console.clear();
  console.lineIn(colour::lightRed, "Pedigree of");
  console.at({1, 12});
  showPosition(1);
  drawMiniPedigree(console, showPosition);
}

}  // namespace

Screen miniPedigree(Stud& run) {
  Console& console = run.console;
  console.heading(Column{33}, "MINI-PEDIGREE");
  auto subjectNo = askRecord(console, "Individual's record No.  ", run.stock.count());
  if (!subjectNo) {
    return Screen::Stock;
  }
  // Each answer becomes the next subject, and an empty one ends the walk and leads to OPTIONS.
  while (subjectNo) {
    drawTree(console, run.stock, *subjectNo);
    console.setColour(colour::lightCyan);
    subjectNo = askWhereToWalk(console, run.stock.count());
    console.setColour(colour::lightGreen);
  }
  return Screen::Options;
}

}  // namespace suite::ksmy
