// Individual's litters and Print ind's litters.

#include "common/screens/answers.h"
#include "common/screens/page_pause.h"
#include "matings/litter_search.h"
#include "matings/screens.h"

namespace suite::ksmy {
namespace {

constexpr std::string_view heading = "LITTERS from INDIVIDUAL";

// The sex decides which side of a mating is compared: the sire's name for a male, the dam's for a
// female.
Parent askForParent(Console& console) {
  const std::string shortName = askText(console, "Enter individual's short name: ");
  console.line();
  return {shortName, keyAnswer(console, "Male or female (M or F) ", "mf") == 'm'};
}

/// The heads, and a row for each litter.
LitterSummary writeLitters(Stud& run, const Parent& parent, TextOutput& out, int rowsPerPage) {
  constexpr Blanks gap{10};
  out.paragraph("Litters from individual:  ", toUpper(parent.shortName));
  out.paragraph(Blanks{8}, "Litters", Blanks{7}, "Young", Blanks{16}, "Partner", gap, "Born");
  PagePause pause{run.console, {.length = rowsPerPage, .before = PageBreak::EmptyRow}};
  LitterSummary summary;
  // Goes through all the matings, as there is no range to ask for. The partner shown is the other
  // parent of the same record.
  for (const auto& [number, mating] : run.matings.scan()) {
    if (parent.isParentIn(mating)) {
      out.line(gap, number, gap, mating.number, gap, parent.partnerIn(mating), Blanks{2},
               mating.born);
      summary.add(mating);
      // Counts the rows written, not the records scanned, so matings of other parents do not bring
      // the pause nearer.
      pause.count();
    }
  }
  return summary;
}

// Needs at least one litter, since the average divides by their number. Litters of 4 and 7 young
// give 2 litters, 11 young and an average of 5.5.
void writeSummary(TextOutput& out, Blanks margin, const LitterSummary& summary) {
  out.line();
  out.line(margin, "No. litters ", summary.litters, "  Total young ", summary.totalYoung,
           "  Average litter ", summary.average());
}

void showNotFoundMessage(Console& console, std::string_view prompt) {
  console.line();
  console.lineIn(colour::yellow, "Cannot find name - check spelling");
  console.line();
  waitForEnter(console, prompt);
}

bool askForAnother(Console& console) {
  console.line();
  return askYesOrNo(console, "Another individual's litters (Y or N) ");
}

}  // namespace

Screen showLitters(Stud& run) {
  Console& console = run.console;
  console.heading(Column{28}, heading);
  const Parent parent = askForParent(console);
  console.clear();
  const LitterSummary summary = writeLitters(run, parent, console, 20);
  // The heads are already on the screen by now. Leaving here keeps writeSummary() from dividing by
  // zero.
  if (summary.litters == 0) {
    showNotFoundMessage(console, "Press Enter to return to stock options");
    return Screen::Stock;
  }
  console.line();
  waitForEnter(console, parent.isMale ? "Press Enter to continue" : "Press Enter to continue ");
  writeSummary(console, Blanks{0}, summary);
  // Yes starts the screen over, which asks for a new parent.
  return askForAnother(console) ? Screen::Litters : Screen::Stock;
}

Screen printLitters(Stud& run) {
  constexpr Blanks margin{8};
  Console& console = run.console;
  console.heading(Blanks{28}, heading);
  const Parent parent = askForParent(console);
  // Asked before the first line goes to the printer, so a refusal leaves the paper untouched.
  if (!askIfReady(console)) {
    return Screen::StockPrinting;
  }
  run.printer.paragraph(margin, titleLine);
  // The margin is for the line that names the parent. The table stands as it does on the screen.
  run.printer.print(margin);
  // The rows go to the printer, but the pause after every 50 of them is held on the console.
  const LitterSummary summary = writeLitters(run, parent, run.printer, 50);
  if (summary.litters == 0) {
    // The message appears on the console, while the title and the heads have already gone to the
    // printer.
    showNotFoundMessage(console, "Press Enter to return to printing options");
    return Screen::StockPrinting;
  }
  console.line();
  waitForEnter(console, "Press Enter to continue ");
  writeSummary(run.printer, margin, summary);
  if (askForAnother(console)) {
    return Screen::PrintLitters;
  }
  // The two sexes do lead to different bars.
  return parent.isMale ? Screen::Stock : Screen::Options;
}

}  // namespace suite::ksmy
