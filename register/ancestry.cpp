// Ancestry/pedigree: the ancestry trace and the mini-pedigree.

#include "common/console/typed_entry.h"
#include "common/pedigree/ancestor_list.h"
#include "common/pedigree/mini_pedigree.h"
#include "common/screens/answers.h"
#include "common/screens/number_questions.h"
#include "register/screens.h"

namespace suite::dvcs {
namespace {

// Labels every position, recorded or not, so that a gap in the ancestry still shows which place is
// missing; only the name and registration stay at their defaults there.
AncestorRows traceRows(const AncestorTable& ancestors) {
  AncestorRows rows;
  for (PedigreePosition position = 1; position <= lastPosition; ++position) {
    rows[position].label = positionLabel(position);
    if (const auto& animal = ancestors[position]) {
      rows[position].name = animal->name.view();
      rows[position].registration = animal->registration.view();
    }
  }
  return rows;
}

void showAncestryTrace(Console& console, const AncestorRows& rows) {
  // Both pages need the column heads, since the second starts from a cleared screen.
  const auto showHeads = [&] {
    console.paragraph("Pos.", Blanks{16}, "Name", Blanks{17}, "Registration - Breed No. - Etc");
  };
  console.heading(Column{34}, "ANCESTRY TRACE");
  showHeads();
  showNearGenerations(console, rows, "Great Grandparents");
  askText(console, "Press Enter for G - G - Grandparents", EntryKind::WholeLine);

  console.clear();
  showHeads();
  console.paragraph("G - G - Grandparents");
  showFarGeneration(console, rows);
  console.line();
  console.paragraph("Pos. refers to position on standard four generation pedigree.");
  waitForEnter(console, "Press Enter to return to OPTIONS");
}

void printAncestryTrace(Console& console, Printer& printer, const AncestorRows& rows) {
  console.heading("ANCESTRY TRACE");
  console.paragraph("Set printer for 10 characters per inch.");
  // The printer is not touched before the user says yes.
  if (!askYesOrNo(console, "Ready to print Ancestral Trace (Y or N) ")) {
    return;
  }
  console.line();
  console.paragraph("Printing");
  printer.paragraph(Blanks{5}, titleLine);
  printer.paragraph(Blanks{30}, "ANCESTRY TRACE");
  printAncestorList(printer, rows);
  waitForEnter(console, "Press Enter to return to OPTIONS ");
}

// True when every position from 1 to lastMiniPosition has a record number. walkMiniPedigree needs
// this before it draws, because its callback dereferences each one.
bool fillsMiniPedigree(const Lineage& lineage) {
  for (PedigreePosition position = 1; position <= lastMiniPosition; ++position) {
    if (!lineage[position]) {
      return false;
    }
  }
  return true;
}

void showUnrecorded(Register& run, RecordNumber subjectNo) {
  Console& console = run.console;
  console.line("DATABASE: ", run.path);
  console.at({8, 1}).heading("MINI-PEDIREE");
  console.paragraph("Pedigree for", subjectNo, run.animals.read(subjectNo).name);
  console.paragraph("Individual has unrecorded ancestors, consult ANCESTRY TRACE ");
  waitForEnter(console, "Press Enter to return to options ");
}

// Draws the chart for one animal after another: the question comes after each chart and its answer
// is the next subject. It ends on an empty answer or at the first animal with a gap in its near
// ancestry, which gets a notice in place of the chart.
void walkMiniPedigree(Register& run, std::optional<RecordNumber> subjectNo) {
  Console& console = run.console;
  for (; subjectNo; subjectNo = askWhereToWalk(console, run.animals.count())) {
    console.clear();
    const Lineage lineage = followLinks(run.animals, *subjectNo, lastMiniPosition);
    if (!fillsMiniPedigree(lineage)) {
      showUnrecorded(run, *subjectNo);
      return;
    }
    const auto showPosition = [&](PedigreePosition position) {
      console.line(*lineage[position], run.animals.read(*lineage[position]).name);
    };
    console.print("Pedigree of");
    showPosition(1);
    console.lineIn(colour::lightRed, "--------");
    drawMiniPedigree(console, showPosition);
  }
}

}  // namespace

Screen ancestry(Register& run) {
  Console& console = run.console;
  console.at({2, 1}).line("DATABASE: ", run.path);
  console.at({5, 1}).heading("ANCESTRY/PEDIGREE");
  const auto subjectNo = askRecord(console, "Individual's record number: ", run.animals.count());
  if (!subjectNo) {
    return Screen::Options;
  }
  // Collected once, before the bar, for the three items that use it. The mini-pedigree follows the
  // links itself, as its subject can change during the walk.
  const AncestorTable ancestors = collectAncestors(run.animals, *subjectNo);

  // Keep the enumerators in the order of the labels in items: choose answers with an Item, and the
  // bar is given only the labels.
  enum class Item { Trace, PrintAncestry, PrintPedigree, MiniPedigree, Options };
  const OptionBar bar{
      .heading = "ANCESTRY/PEDIGREE",
      .items = {"Ancestry trace", "Print ancestry", "Print pedigree", "Mini-pedigree", "Options"},
      .itemWidth = 18,
      .boxRows = {8, 18},
      .headingAt = {9, 33},
      .firstItemAt = {12, 32}};
  showMenuHead(run, {.pathLabel = "DATABASE; "});
  switch (bar.choose<Item>(console)) {
    case Item::Trace:
      showAncestryTrace(console, traceRows(ancestors));
      break;
    case Item::PrintAncestry:
      printAncestryTrace(console, run.printer, traceRows(ancestors));
      break;
    case Item::PrintPedigree:
      // The owner's details are settled and stored first, since the pedigree is printed next.
      ownerAddress(console, run.disk);
      printPedigree(run, ancestors);
      break;
    case Item::MiniPedigree:
      walkMiniPedigree(run, subjectNo);
      break;
    case Item::Options:
      break;
  }
  // Each item, even a refused print, ends here: another one means choosing the individual again.
  return Screen::Options;
}

}  // namespace suite::dvcs
