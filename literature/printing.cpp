// Printing: the literature list, and the references of an author, a subject or a year.

#include "common/screens/answers.h"
#include "common/screens/page_pause.h"
#include "literature/screens.h"

namespace suite::cva {
namespace {

// Counts references, not rows.
constexpr int referencesPerSheet = 15;

// Describes one kind of printout, so that a single function can serve them all. The defaults hold
// the usual wording, and an entry of the table names what differs from it.
struct Printout {
  RangeScreen questions;
  std::string_view readyQuestion = "Ready to print (Y or N)";
  /// Is printed under the title line, followed by the caption.
  std::string_view headLine;
  int headColumn = 1;
  // Paper and screen have separate texts because some entries word them differently.
  std::string_view countOnPaper = "No. of records: ";
  std::string_view countOnScreen = "No. of records: ";
};

/// In the order of the PRINTING bar.
constexpr Printout printouts[] = {
    {.questions = {.heading = "* * PRINTING LITERATURE LIST * *", .headingColumn = 24},
     .headLine = "LITERATURE LIST",
     .headColumn = 32},
    {.questions = {.heading = "* * PRINTING AUTHOR * *",
                   .headingColumn = 28,
                   .rule = MatchRule::AuthorMatch,
                   .lastPrompt = "End with record number No. ",
                   .queryPrompt = "Enter required author: "},
     .headLine = "LITERATURE for AUTHOR: ",
     .countOnPaper = "No. of records:",
     .countOnScreen = "No. of records:"},
    {.questions = {.heading = "* * PRINTING SUBJECT * *",
                   .headingColumn = 28,
                   .rule = MatchRule::SubjectCodeMatch,
                   .captionPrompt = "Enter subject: ",
                   .queryPrompt = "Enter subject code: "},
     .headLine = "LITERATURE for SUBJECT: "},
    {.questions = {.heading = "* * PRINTING YEAR * *",
                   .headingColumn = 29,
                   .rule = MatchRule::YearMatch,
                   .queryPrompt = "Enter required year: "},
     .readyQuestion = "Ready to print (y or N) ",
     .headLine = "LITERATURE for YEAR ",
     .countOnScreen = "No of records: "},
};

/// Returns how many were printed.
int printReferences(Literature& run, const Selection& selection) {
  // The user is asked on the console to insert paper, while the references go to the printer.
  PagePause sheet{run.console,
                  {.length = referencesPerSheet,
                   .before = PageBreak::EmptyRow,
                   .prompt = "To be continued - insert paper, press Enter ",
                   .after = PageBreak::Clear}};
  int printed = 0;
  for (const auto& [number, reference] : run.references().scan(selection.range)) {
    // References that do not match are passed over before the count, so they use up no room on the
    // sheet. With 40 matches, two sheets take 15 each and a third takes 10, however many records
    // lie between them.
    if (selection.takes(reference)) {
      writeReferenceLine(run.printer, number, reference);
      ++printed;
      sheet.count();
    }
  }
  return printed;
}

// Asks for the selection, then for consent, and prints after that, so a refusal leaves the paper
// untouched.
Screen print(Literature& run, const Printout& printout) {
  Console& console = run.console;
  const Selection selection = printout.questions.ask(run);
  console.line();
  if (!askYesOrNo(console, printout.readyQuestion)) {
    return Screen::Options;
  }
  run.printer.paragraph(titleLine);
  run.printer.paragraph(Column{printout.headColumn}, printout.headLine, selection.caption);
  // The number of matches is known once the scan is over, which is why the count stands at the
  // foot of the printout and not in its head.
  const int printed = printReferences(run, selection);

  const bool isSearch = selection.rule != MatchRule::EveryRecord;
  // For a search the count is what was really printed. For the whole list it is the length of the
  // range that was asked for.
  const float count = isSearch ? static_cast<float>(printed) : selection.rangeLength();
  run.printer.line();
  run.printer.line(printout.countOnPaper, count);
  console.line();
  console.paragraph(printout.countOnScreen, count);
  if (isSearch) {
    // By now the paper already carries the title, the head line and a count of 0. The notice on
    // the console adds which query found nothing, and it takes the place of the closing question.
    if (printed == 0) {
      return notFoundNotice(console, selection.query);
    }
    console.line();
  }
  return askOptionsOrExit<Screen>(console);
}

}  // namespace

Screen printing(Literature& run) {
  const OptionBar bar{.heading = "PRINTING",
                      .items = {"Literature", "Author", "Subject", "Year", "Options"},
                      .itemWidth = 16,
                      .boxRows = {7, 17},
                      .headingAt = {8, 38},
                      .firstItemAt = {11, 32}};
  showMenuHead(run);
  const int item = bar.chooseIndex(run.console);
  // The bar has five items and the array four entries in the same order. Index 4, Options,
  // therefore fails the test and leads back. A new printout needs its place in both, ahead of
  // Options.
  return item < std::ssize(printouts) ? print(run, printouts[item]) : Screen::Options;
}

}  // namespace suite::cva
