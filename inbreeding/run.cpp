// Run: the calculation, the list of coefficients on the screen and on paper, and the graph.

#include <chrono>
#include <vector>

#include "common/platform/code_page.h"
#include "common/screens/answers.h"
#include "common/screens/page_pause.h"
#include "inbreeding/generation_figures.h"
#include "inbreeding/screens.h"

namespace suite::qml {
namespace {

constexpr std::string_view listHeading = "INBREEDING COEFFICIENTS for INDIVIDUALS";

// Keeps the order of the list, so element 0 holds the parents of individual 1. The table and the
// fault check number individuals by this position, so leaving out an entry here would shift the
// parent numbers of all that follow.
std::vector<Parents> readParents(const PedigreeList& list) {
  std::vector<Parents> parents;
  for (const auto& [number, entry] : list.scan()) {
    parents.push_back({entry.sireNo, entry.damNo});
  }
  return parents;
}

void calculate(Calculator& run, std::span<const Parents> parents) {
  using Clock = std::chrono::steady_clock;
  using Minutes = std::chrono::duration<float, std::chrono::minutes::period>;
  Console& console = run.console;
  console.paragraph("Please wait until checker reaches zero . . .");
  // A steady clock is not moved by changes to the system time, so the difference taken below
  // cannot go backwards.
  const Clock::time_point start = Clock::now();
  console.line(run.listCount());
  run.table.emplace(parents, [&console](int left) {
    // Wipes the old figure first, because a shorter number would leave digits of the longer one
    // behind, as when 99 follows 100.
    console.at({3, 1}).print(Blanks{6});
    console.at({3, 1}).line(left);
  });
  // Is measured before the console is cleared and the user is asked for Enter, so waiting time is
  // not counted. The unit is fractional minutes: 90 seconds shows as 1.5.
  const Minutes taken = Clock::now() - start;

  console.clear();
  console.paragraph("0   Completed");
  console.paragraph("Computer time for analysis: ", taken.count(), " mins.");
  waitForEnter(console, "Press Enter for results ");
}

void showCoefficients(Calculator& run) {
  constexpr std::string_view heads = "    No.                    Individual                 CI";
  Console& console = run.console;
  console.clear();
  console.paragraph(Blanks{15}, listHeading);
  console.paragraph(heads);
  // The break clears the console after 18 rows, which takes the column heads with it. That is why
  // the loop writes them again when count() returns true.
  PagePause pause{console,
                  {.length = 18, .before = PageBreak::EmptyRow, .after = PageBreak::Clear}};
  for (const auto& [number, entry] : run.list->scan()) {
    console.line(Blanks{4}, number, Column{18}, entry.name, Blanks{6},
                 run.table->inbreeding(number.whole()));
    if (pause.count()) {
      console.paragraph(heads);
    }
  }
  console.line();
  waitForEnter(console, "Press Enter for graph ");
}

// Reached from the graph, so list and table are both filled. A refusal returns before anything has
// gone to the printer.
Screen printCoefficients(Calculator& run) {
  Console& console = run.console;
  Printer& printer = run.printer;
  console.clear();
  if (!askYesOrNo(console.at({2, 1}), "Ready to print (Y or N)", Position{2, 25})) {
    return Screen::Options;
  }
  printer.paragraph(Blanks{9}, titleLine);
  printer.paragraph(Blanks{15}, listHeading);
  printer.paragraph("         No.                Individual                 CI");
  // The rows go to the printer, but the pause after 50 of them is held on the console, where the
  // user can answer it.
  PagePause sheet{console, {.length = 50, .before = PageBreak::EmptyRow}};
  for (const auto& [number, entry] : run.list->scan()) {
    printer.line(Blanks{9}, number, Column{19}, entry.name, Blanks{6},
                 run.table->inbreeding(number.whole()));
    sheet.count();
  }
  console.clear();
  const char answer =
      keyAnswer(console.at({2, 1}), "ADDITIONAL information or return to OPTIONS (A or O) ", "ao",
                Position{2, 55});
  return answer == 'a' ? Screen::Figures : Screen::Options;
}

Screen showGraph(Calculator& run) {
  Console& console = run.console;
  // The table holds a fraction, while the text and the bar below both need a percentage, so it is
  // converted once here.
  const float inbreeding = percent(run.examinedInbreeding());
  console.clear();
  console.at({2, 1}).line("Inbreeding coefficient for ", run.examined().name.trimmed(), ":",
                          inbreeding, " per cent ");
  // One block stands for 2 per cent. The bar starts in column 14, so 50 per cent gives 25 blocks
  // and ends in column 38, right over the middle mark of the scale. 100 per cent gives 50 blocks
  // and ends over the last mark, in column 63. Moving the scale or the margin alone would break
  // this match.
  console.at({6, 1}).lineIn(colour::lightRed, Blanks{13},
                            Repeat{roundToWhole(inbreeding) / 2, glyph(U'▀')});
  console.line(Blanks{12}, "|________________________|________________________|");
  console.line(Blanks{12}, "0                       50                       100");
  console.at({10, 26}).line("Percentage Scale of Inbreeding");
  console.at({14, 1}).paragraph("Scale:-");
  console.paragraph("Absence of inbreeding = 0 per cent");
  console.line("Completely inbred = 100 per cent");
  console.at({21, 1}).paragraph("ADDITIONAL information, PRINT the CI values or return to OPTIONS");
  switch (
      keyAnswer(console, "                        (Enter A, P or O) ", "apo", Position{23, 43})) {
    case 'a':
      return Screen::Figures;
    case 'p':
      return printCoefficients(run);
    default:
      return Screen::Options;
  }
}

}  // namespace

// The checks stand in the order in which the later steps depend on them. The individual examined
// is the one numbered listCount(), so an empty list has none and goes straight back to the
// options. The length is limited before the table is made, since its size grows with the square:
// 200 individuals need 201 x 201 = 40,401 cells.
Screen runList(Calculator& run) {
  run.list.emplace(run.disk, pedigreeListName);
  if (run.listCount() == 0) {
    return Screen::Options;
  }
  if (run.listCount() > longestList) {
    return sayListIsFull(run.console);
  }
  // The parents are read once, and the same vector serves the fault check and the calculation, so
  // what was checked is what is calculated.
  const std::vector<Parents> parents = readParents(*run.list);
  if (const std::optional<ListFault> fault = findFault(parents)) {
    return stopWith(run.console, "Individual", fault->individual,
                    fault->kind == ListFault::Kind::OwnAncestor ? "is its own ancestor"
                                                                : "has a parent outside the list");
  }
  // Fills run.table, which both screens below read. It has to come first.
  calculate(run, parents);
  showCoefficients(run);
  return showGraph(run);
}

}  // namespace suite::qml
