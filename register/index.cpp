// Index and Duplication.

#include <algorithm>

#include "common/console/typed_entry.h"
#include "common/screens/answers.h"
#include "common/screens/number_questions.h"
#include "register/screens.h"

namespace suite::dvcs {

// Shows the sorted index and lists the records that share a name. showIndex walks the groups of
// the finished sort and reads each record by its number as it is shown. duplication loads the
// names into a table instead and follows links from each name to its next namesake. Both count
// what they show with a PagePause and write the heads again after a pause.
Screen showIndex(Register& run) {
  Console& console = run.console;
  console.heading(Blanks{30}, "INDEX of RECORDS");
  const IndexSort sort = askAndSortIndex(run, "   No. of records ");

  console.clear();
  console.heading(Blanks{30}, "INDEX of RECORDS");
  showNameHeads(console);
  PagePause pause{console, listPage};
  sort.forEachGroup([&](IndexSort::Group group) {
    for (const int number : group) {
      showNameLine(console, number, run.animals.read(number));
      if (pause.count()) {
        showNameHeads(console);
      }
    }
  });
  console.line();
  const char answer =
      keyAnswer(console, "Return to Options or select an Individual (O or I) ", "oi");
  return answer == 'i' ? Screen::CheckRecord : Screen::Options;
}

Screen duplication(Register& run) {
  Console& console = run.console;
  const int count = run.animals.count();
  console.heading(Blanks{18}, "DUPLICATION");
  const RecordRange range =
      askRange(console, "   Commence with record No. ", "   End with record No. ", count).rounded();
  const NameTable names{run.animals, &IndividualRecord::name, range.last.whole()};
  // Each entry holds the next record with the same name, or 0 at the end. If 2, 5 and 9 are alike,
  // the links run 2, 5, 9, 0 and the loops show the pairs 2-5, 2-9 and 5-9.
  const std::vector<int> nextNamesake = names.nextNamesakes();

  const auto showHeads = [&] { console.paragraph(Blanks{16}, "Name", Blanks{21}, "Record"); };
  console.clear();
  showHeads();
  // The count is of pairs, and each takes two lines: 9 pairs fill 18 lines.
  PagePause pairs{console, {.length = 9, .before = PageBreak::EmptyRow, .after = PageBreak::Clear}};
  // The end asked for may lie beyond the last record, so the count caps it.
  for (int first = range.first.whole(); first <= std::min(range.last.whole(), count); ++first) {
    for (int second = nextNamesake[first]; second != 0; second = nextNamesake[second]) {
      console.line(Blanks{5}, names[first], Blanks{5}, first);
      console.line(Blanks{5}, names[second], Blanks{5}, second);
      if (pairs.count()) {
        showHeads();
      }
    }
  }
  console.line();
  waitForEnter(console, "Press Enter to return to Options ");
  return Screen::Options;
}

}  // namespace suite::dvcs
