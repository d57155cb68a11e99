// Records: the saved results, listed, viewed and printed.

#include "common/screens/answers.h"
#include "common/screens/number_questions.h"
#include "common/screens/option_bar.h"
#include "common/screens/page_pause.h"
#include "inbreeding/generation_figures.h"
#include "inbreeding/screens.h"

namespace suite::qml {
namespace {

constexpr std::string_view recordPrompt = "Enter No. of record ";
constexpr std::string_view readyPrompt = "Ready to print (Y or N) ";

/// The one record that is viewed or printed.
void writeRecord(TextOutput& out, const InbreedingRecord& record) {
  // Writes through TextOutput, so the console and the printer get the same text from one function.
  // The record stores fractions, and percent() is applied to the three real numbers but not to the
  // count of generations.
  constexpr Blanks margin{6};
  out.paragraph(margin, "PERCENTAGE of INBREEDING for ", record.name);
  out.paragraph(margin, "Total inbreeding  ", percent(record.totalInbreeding));
  out.paragraph(margin, "Average inbreeding per generation ", percent(record.averageInbreeding));
  out.paragraph(margin, "Relative decline of heterozygosity per generation ",
                percent(record.relativeDecline));
  out.line(margin, "No. of generations assessed ", record.generations);
  out.emptyLines(3);
  out.line(margin, "Total inbreeding is calculated as the coefficient of inbreeding F.");
}

// Is shared by the screen list and the printed list, so both put the same questions and take the
// record count from the database that is already open.
RecordRange askRecordRange(Console& console, int count) {
  console.paragraph(Blanks{30}, "LIST of RECORDS");
  console.paragraph("No. of records: ", count);
  return askRange(console, "Commence with record No. ", "End with record No. ", count);
}

/// Closes `database` first: another terminal may want to save while this question waits.
Screen askWhereNext(Console& console, std::optional<ResultsDatabase>& database, Position cursorAt) {
  database.reset();
  const char answer = keyAnswer(console, "Return to RECORDS or OPTIONS (R or O) ", "ro", cursorAt);
  return answer == 'r' ? Screen::RecordsBar : Screen::Options;
}

// The result is filled whenever this returns. It is an optional so that askWhereNext can empty it
// and so close the file while its owner is still running. Every screen of the bar opens the
// database anew and holds it in a local variable, so an early return closes it too.
std::optional<ResultsDatabase> openDatabase(Calculator& run) {
  return ResultsDatabase{run.disk, run.databasePath};
}

// The database stays open from the count to the last row, so the range is chosen against the same
// file that is then scanned. It is closed by the question at the end.
Screen listRecords(Calculator& run) {
  Console& console = run.console;
  auto database = openDatabase(run);
  const RecordRange range = askRecordRange(console, database->count());
  console.clear();
  console.paragraph(Blanks{25}, "LIST of RECORDS and INBREEDING");
  console.paragraph("Rec.", Column{8}, "Name", Column{41}, "Total (%)", Column{55}, "Average (%)",
                    Column{69}, "No. Gens.");
  // After 20 rows the list pauses and goes on below an empty row. The screen is not cleared, so
  // the column heads are written once, unlike on the coefficients screen.
  PagePause pause{console,
                  {.length = 20,
                   .before = PageBreak::EmptyRow,
                   .prompt = "Press ENTER to continue ",
                   .after = PageBreak::EmptyRow}};
  for (const auto& [number, record] : database->scan(range)) {
    console.line(number, Column{8}, record.name, Column{40}, percent(record.totalInbreeding),
                 Column{54}, percent(record.averageInbreeding), Column{71}, record.generations);
    pause.count();
  }
  console.line();
  return askWhereNext(console, database, {2, 39});
}

Screen viewRecord(Calculator& run) {
  Console& console = run.console;
  auto database = openDatabase(run);
  console.at({2, 1}).paragraph("VIEWINGG a RECORD");
  console.paragraph("No. of records ", database->count());
  // Without a number there is nothing to read, so the user goes back to the RECORDS bar. The test
  // must come before the number is used below.
  const auto number = askRecord(console, recordPrompt, database->count());
  if (!number) {
    return Screen::RecordsBar;
  }
  console.clear();
  console.paragraph("Record No. ", *number);
  // The record has to be read and written out before the next line, because askWhereNext closes
  // the database.
  writeRecord(console, database->read(*number));
  return askWhereNext(console.at({18, 1}), database, {18, 39});
}

// Puts both questions before the first line goes to the printer. They lead to different places: no
// number returns to the RECORDS bar, while a refusal to print returns to the options.
Screen printRecord(Calculator& run) {
  Console& console = run.console;
  auto database = openDatabase(run);
  console.at({2, 1}).paragraph("PRINTING a RECORD");
  const auto number = askRecord(console, recordPrompt, database->count());
  if (!number) {
    return Screen::RecordsBar;
  }
  console.line();
  // The prompt is 24 characters long, so column 25 is the first one after it. The row is taken
  // from the cursor because it depends on what has been written so far.
  if (!askYesOrNo(console, readyPrompt, Position{console.cursor().row, 25})) {
    return Screen::Options;
  }
  run.printer.paragraph(Blanks{6}, titleLine);
  writeRecord(run.printer, database->read(*number));
  return askWhereNext(console, database, {8, 5});
}

Screen printRecords(Calculator& run) {
  Console& console = run.console;
  Printer& printer = run.printer;
  auto database = openDatabase(run);
  const RecordRange range = askRecordRange(console, database->count());
  // Must be worked out before the empty line below moves the cursor. With the cursor on row 9, the
  // answer is placed on row 8, column 25.
  const Position besideLastNumber{console.cursor().row - 1, 25};
  console.line();
  if (!askYesOrNo(console, readyPrompt, besideLastNumber)) {
    return Screen::Options;
  }
  printer.paragraph(Blanks{3}, titleLine);
  printer.paragraph(Blanks{3}, "LIST of RECORDS");
  printer.paragraph(Column{4}, "Rec.", Column{11}, "Name", Column{44}, "Total (%)", Column{57},
                    "Average (%)", Column{71}, "No. Gens.");
  // Counts rows on paper, 60 to a sheet, but holds its pause on the console. The heads above are
  // printed once, not on each sheet.
  PagePause sheet{console,
                  {.length = 60, .before = PageBreak::EmptyRow, .after = PageBreak::EmptyRow}};
  for (const auto& [number, record] : database->scan(range)) {
    printer.line(Blanks{3}, number, Column{11}, record.name, Column{43},
                 percent(record.totalInbreeding), Column{56}, percent(record.averageInbreeding),
                 Column{73}, record.generations);
    sheet.count();
  }
  console.clear();
  return askWhereNext(console.at({2, 1}), database, {2, 36});
}

}  // namespace

// The chosen screen hands back a Screen value, and the way back to this bar is Screen::RecordsBar,
// not a call of this function. Going round many times therefore does not nest calls.
Screen recordsBar(Calculator& run) {
  // The values stand in the order of the texts in `items` below, since the choice is returned as
  // an Item. A new item has to go to the same place in both.
  enum class Item { List, View, PrintOne, PrintRange, Options };
  const OptionBar bar{.heading = "RECORDS",
                      .items = {"List records", "View a record", "Print a record", "Print records",
                                "Return to options"},
                      .itemWidth = 21,
                      .boxRows = {7, 19},
                      .headingAt = {8, 38},
                      .firstItemAt = {12, 31},
                      .hintRow = std::nullopt};
  run.console.line("DATABASE: ", run.databasePath);
  switch (bar.choose<Item>(run.console)) {
    case Item::List:
      return listRecords(run);
    case Item::View:
      return viewRecord(run);
    case Item::PrintOne:
      return printRecord(run);
    case Item::PrintRange:
      return printRecords(run);
    // Leaves the switch for the common return, which leads back to the options.
    case Item::Options:
      break;
  }
  return Screen::Options;
}

}  // namespace suite::qml
