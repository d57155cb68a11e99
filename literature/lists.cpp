// List records and Search: references on the screen, one at a time.

#include "common/screens/answers.h"
#include "literature/screens.h"

namespace suite::cva {
namespace {

constexpr RangeScreen literatureList{.heading = "* * LITERATURE LIST * *",
                                     .headingColumn = 30,
                                     .lastPrompt = "End with record number No. "};

// Joins the questions that yield a Selection to the head shown over its hits. A subject has a
// separate caption prompt, so the head can show a readable subject while the search goes by the
// code.
struct Search {
  RangeScreen questions;
  /// Stands over the hits, followed by the caption.
  std::string_view headLine;
};

/// In the order of the SEARCH bar.
constexpr Search searches[] = {
    {.questions = {.heading = "* * AUTHOR SEARCH * *",
                   .headingColumn = 26,
                   .rule = MatchRule::AuthorMatch,
                   .lastPrompt = "End with record number No. ",
                   .queryPrompt = "Enter required author: "},
     .headLine = "LITERATURE for AUTHOR: "},
    {.questions = {.heading = "* * SUBJECT * *",
                   .headingColumn = 32,
                   .rule = MatchRule::SubjectCodeMatch,
                   .captionPrompt = "Enter subject: ",
                   .queryPrompt = "Enter subject code: "},
     .headLine = "LITERATURE for SUBJECT: "},
    {.questions = {.heading = "* * YEAR * *",
                   .headingColumn = 34,
                   .rule = MatchRule::YearMatch,
                   .queryPrompt = "Enter required year "},
     .headLine = "LITERATURE for YEAR: "},
};

/// The five rows that stay put while the references scroll under them.
void showListHead(Console& console, float count, const auto&... headLine) {
  // Clears and writes the head while the whole screen is still in use. The window for the
  // references starts at row 6, directly under these five rows, so a row added here must also move
  // that window.
  console.clear();
  console.heading(headLine...);
  console.lineIn(colour::lightMagenta, "Press N for next reference or O for Options at any stage");
  console.lineIn(colour::lightMagenta, "No. of records: ", count);
  console.line();
}

/// Shows one more of `numbers`, a `HitList` or a `RecordRange`, for each N. "End of selection"
/// comes under reference `last`.
Screen referenceList(Literature& run, const auto& numbers, RecordNumber last) {
  Console& console = run.console;
  // The window is set before the clear, so that clearing and scrolling leave the head above it
  // alone.
  console.setWindow({6, screenRows});
  console.clear();
  for (const RecordNumber number : numbers) {
    writeReferenceLine(console, number, run.references().read(number));
    // The note is written before the key is awaited, so the user sees it together with the last
    // reference. One more N then ends the loop. The numbers are compared as they were typed, not
    // rounded.
    if (number.asTyped() == last.asTyped()) {
      console.line("End of selection");
    }
    if (keyAnswer(console, "no") == 'o') {
      break;
    }
  }
  // Both ways out of the loop, the answer O and the end of the numbers, come through here. Without
  // it the next screen would be confined to the rows under the head.
  console.setWindow(wholeScreen);
  return Screen::Options;
}

Screen showHits(Literature& run, const Search& kind) {
  const Selection selection = kind.questions.ask(run);
  // All hits are gathered before anything is shown, because the head states how many there are and
  // the list needs to know its last one.
  const HitList hits = findHits(run.references(), selection);
  showListHead(run.console, static_cast<float>(hits.size()), kind.headLine, selection.caption);
  // hits.back() is valid for a list with at least one element. The conditional evaluates it when
  // there are hits, and an empty result goes to the notice instead.
  return hits.empty() ? notFoundNotice(run.console, selection.query)
                      : referenceList(run, hits, hits.back());
}

}  // namespace

Screen listRecords(Literature& run) {
  const Selection selection = literatureList.ask(run);
  // Nothing is searched for here, so the number of records shown follows from the range asked for.
  showListHead(run.console, selection.rangeLength(), Column{30}, literatureList.heading);
  return referenceList(run, selection.range, selection.range.last);
}

Screen search(Literature& run) {
  const OptionBar bar{.heading = "SEARCH",
                      .items = {"Author", "Subject", "Year", "Options"},
                      .itemWidth = 16,
                      .boxRows = {7, 16},
                      .headingAt = {8, 38},
                      .firstItemAt = {11, 32}};
  showMenuHead(run);
  const int item = bar.chooseIndex(run.console);
  // The item index picks the search directly, so the bar and the array must keep the same order.
  // Indexes 0 to 2 are searches, and 3, Options, lies past the end of the array.
  return item < std::ssize(searches) ? showHits(run, searches[item]) : Screen::Options;
}

}  // namespace suite::cva
