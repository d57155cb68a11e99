// Printing: the record lists, the index and the affix list on paper.

#include "common/console/typed_entry.h"
#include "common/screens/answers.h"
#include "common/screens/number_questions.h"
#include "register/screens.h"

namespace suite::dvcs {
namespace {

// Prints record lists, the index and the affix list, while the console shows questions and
// progress. printing picks the job from a bar; each job asks its questions, wants a yes before
// anything reaches the printer, and then sends one line per record. A PagePause on the console
// counts those lines, and when a sheet is full the column heads are printed again. The jobs return
// the screen to show next.
constexpr int linesPerSheet = 60;
constexpr std::string_view insertPaper = "Insert paper - Press Enter to continue ";

// What differs between the three record lists. The defaults are those of the male and female
// lists; the total list replaces all but the sexes and heading, which have no default.
struct RecordPrintout {
  Sexes sexes;
  std::string_view heading;
  int headingColumn = 38;
  std::string_view lastPrompt = "   End with record ";
  std::string_view paperPrompt = "Press Enter to continue ";
};

constexpr RecordPrintout totalRecords{.sexes = Sexes::Both,
                                      .heading = "RECORD LIST",
                                      .headingColumn = 40,
                                      .lastPrompt = "   End with record No. ",
                                      .paperPrompt = insertPaper};
constexpr RecordPrintout maleRecords{.sexes = Sexes::Males, .heading = "RECORD LIST: MALES"};
constexpr RecordPrintout femaleRecords{.sexes = Sexes::Females, .heading = "RECORD LIST: FEMALES"};

void printColumnHeads(Printer& printer) {
  printer.paragraph("  Record                Name                  Registration - Breed No. - Etc");
}

void printLine(Printer& printer, RecordNumber number, const IndividualRecord& animal) {
  printer.line(Blanks{2}, number, Column{15}, animal.name, Blanks{2}, animal.registration);
}

/// Asks whether the printer is ready, and if so prints the head of the first sheet.
bool startPrintout(Register& run, int headingColumn, std::string_view heading) {
  // A no returns false before anything is printed, and the callers then go back to Options. The
  // title is printed here only, so later sheets carry just the column heads.
  run.console.line();
  if (!askYesOrNo(run.console, "   Ready to print (Y or N) ")) {
    return false;
  }
  run.console.line();
  run.console.line("   Printing");
  run.printer.paragraph(Blanks{2}, titleLine, Column{headingColumn}, heading);
  printColumnHeads(run.printer);
  return true;
}

Screen printRecords(Register& run, const RecordPrintout& printout) {
  Console& console = run.console;
  console.heading("   PRINTING ", printout.heading);
  const RecordRange range =
      askRange(console, "   Commence with record No. ", printout.lastPrompt, run.animals.count());
  if (!startPrintout(run, printout.headingColumn, printout.heading)) {
    return Screen::Options;
  }
  // Made after the head is printed, so the 60 lines of a sheet are records alone and the head
  // comes on top of them.
  PagePause sheet{
      console,
      {.length = linesPerSheet, .before = PageBreak::Clear, .prompt = printout.paperPrompt}};
  for (const auto& [number, animal] : run.animals.scan(range.rounded())) {
    // Animals of the other sex are passed over before the count, so a sheet of males fills up with
    // 60 males however many females lie between them.
    if (isAmong(printout.sexes, animal)) {
      printLine(run.printer, number, animal);
      if (sheet.count()) {
        printColumnHeads(run.printer);
        // The last line counts on the new sheet too, so later sheets hold 59 records.
        sheet.count();
      }
    }
  }
  console.clear();
  console.paragraph("   Printing complete");
  waitForEnter(console, "   Press Enter to return to OPTIONS ");
  return Screen::Options;
}

// Works like printRecords, but picks records by the affix in their name. A full sheet is followed
// by new heads without an extra count, so every full sheet takes 60 records.
Screen printAffixes(Register& run) {
  Console& console = run.console;
  const AffixQuery query = askForAffix(run, "   PRINTING AFFIX or PREFIX");
  if (!startPrintout(run, 36, "LIST of AFFFIXES or PREFIXES")) {
    return Screen::Options;
  }
  PagePause sheet{
      console, {.length = linesPerSheet, .before = PageBreak::EmptyRow, .after = PageBreak::Clear}};
  for (const auto& [number, animal] : run.animals.scan(query.range)) {
    if (query.matches(animal)) {
      printLine(run.printer, number, animal);
      if (sheet.count()) {
        printColumnHeads(run.printer);
      }
    }
  }
  console.clear();
  console.paragraph("   Printing complete");
  // The Screen type is passed so that the answer comes back as a screen of this register, which
  // has both an Options and an Exit.
  return askOptionsOrExit<Screen>(console);
}

Screen printIndex(Register& run) {
  Console& console = run.console;
  Printer& printer = run.printer;
  console.heading(Blanks{24}, "PRINTING INDEX of RECORDS");
  // The sort runs before the user is asked about the printer, so a no still costs the time of
  // sorting.
  const IndexSort sort = askAndSortIndex(run, "   Number of records ");
  console.clear();
  if (!askYesOrNo(console.at({3, 1}), "Ready to print (Y or N) ")) {
    return Screen::Options;
  }
  console.clear();
  console.line("   Printing");

  // The index has its own column heads and spacing, and so doesn't use startPrintout. The heads
  // are printed once now and again after each full sheet.
  const auto printHeads = [&] {
    printer.paragraph(Blanks{5}, "Record", Blanks{12}, "Name", Blanks{20},
                      "Registration - Breed - Etc.");
  };
  printer.paragraph(Blanks{5}, titleLine, Column{38}, "INDEX of STOCK");
  printHeads();
  PagePause sheet{
      console,
      {.length = linesPerSheet, .before = PageBreak::ClearAndEmptyRow, .prompt = insertPaper}};
  // Groups come in the order of the sort, and the numbers in them lead back to the records. One
  // count runs through all groups, so a sheet may end in the middle of a group and nothing on
  // paper marks where a group begins.
  sort.forEachGroup([&](IndexSort::Group group) {
    for (const int number : group) {
      const IndividualRecord animal = run.animals.read(number);
      printer.line(Blanks{5}, number, Column{15}, animal.name, Blanks{3}, animal.registration);
      if (sheet.count()) {
        printHeads();
      }
    }
  });
  console.clear();
  console.at({2, 1}).paragraph("   Printing complete");
  waitForEnter(console, "   Press Enter to return to Options  ");
  return Screen::Options;
}

}  // namespace

Screen printing(Register& run) {
  // In the order of the bar's items, because choose turns the chosen item into one of these
  // values. A new item must go in at the same place in both lists.
  enum class Item { Total, Males, Females, Index, Affix, Options };
  const OptionBar bar{.heading = "PRINTING",
                      .items = {"Total records", "Male records", "Female records", "Index",
                                "Affix/prefix", "Options"},
                      .itemWidth = 21,
                      .boxRows = {6, 19},
                      .headingAt = {7, 38},
                      .firstItemAt = {11, 32}};
  showMenuHead(run);
  switch (bar.choose<Item>(run.console)) {
    case Item::Total:
      return printRecords(run, totalRecords);
    case Item::Males:
      return printRecords(run, maleRecords);
    case Item::Females:
      return printRecords(run, femaleRecords);
    case Item::Index:
      return printIndex(run);
    case Item::Affix:
      return printAffixes(run);
    case Item::Options:
      // Nothing is printed; the return below leads back to the OPTIONS bar.
      break;
  }
  return Screen::Options;
}

}  // namespace suite::dvcs
