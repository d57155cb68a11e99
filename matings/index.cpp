// Index of stock and Print stock index.

#include "common/pedigree/index_sort.h"
#include "common/screens/answers.h"
#include "common/screens/page_pause.h"
#include "matings/screens.h"

namespace suite::ksmy {
namespace {

constexpr std::string_view heading = "INDEX of STOCK";

/// The range only picks the names. Their holders are looked for in the whole of the stock.
IndexSort askAndSort(Stud& run) {
  run.console.heading(heading);
  const RecordRange range = askStockRange(run, "Number of records ");
  return {run.stock, &StockRecord::shortName, range, run.stock.count()};
}

/// A page is so many names, however many rows each of them gives.
void writeIndex(Stud& run, const IndexSort& sort, TextOutput& out, Blanks margin,
                int namesPerPage) {
  constexpr Blanks gap{5};
  PagePause pause{run.console, {.length = namesPerPage, .before = PageBreak::EmptyRow}};
  sort.forEachGroup([&](IndexSort::Group group) {
    for (const int number : group) {
      const StockRecord animal = run.stock.read(number);
      out.line(margin, animal.shortName, gap, animal.breedColour, gap, animal.sex, gap, number);
    }
    pause.count();
  });
}

}  // namespace

Screen showIndex(Stud& run) {
  Console& console = run.console;
  const IndexSort sort = askAndSort(run);
  console.clear();
  console.heading(Blanks{30}, heading);
  console.paragraph(Blanks{8}, "Name", Blanks{23}, "Breed", Blanks{16}, "Sex", Blanks{9}, "No.");
  writeIndex(run, sort, console, Blanks{0}, 20);
  console.line();
  switch (keyAnswer(console, "Return to Stock, select a Name or Print (S, N or P) ", "snp")) {
    case 'n':
      return Screen::RetrieveIndividual;
    case 'p':
      return Screen::PrintIndex;
    default:
      return Screen::Stock;
  }
}

Screen printIndex(Stud& run) {
  Console& console = run.console;
  const IndexSort sort = askAndSort(run);
  if (!askIfReady(console)) {
    return Screen::StockPrinting;
  }
  console.clear();
  console.line();
  run.printer.line(Blanks{5}, titleLine, Blanks{40}, heading);
  writeIndex(run, sort, run.printer, Blanks{5}, 50);
  console.line();
  const char answer = keyAnswer(console, "Return to Stock or Options (S or O) ", "so");
  return answer == 's' ? Screen::Stock : Screen::Options;
}

}  // namespace suite::ksmy
