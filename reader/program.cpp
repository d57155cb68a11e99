/*
 * Builds the program for one manual: a reader with menus where the build has a title, and
 * otherwise a viewer that pages the text and ends. The reader loops between its menu and one of
 * two jobs, paging or printing, until Exit is chosen. The manual is loaded anew for each job and
 * not kept in between.
 */
#include "reader/program.h"

#include <algorithm>

#include "common/console/typed_entry.h"
#include "common/platform/code_page.h"
#include "common/records/text.h"
#include "common/screens/answers.h"
#include "common/screens/title_screen.h"
#include "reader/pager.h"

namespace suite::reader {
namespace {

constexpr std::string_view readerTitle = "T O L V I S T A";
constexpr int sheetLines = 55;

void drawMenu(Console& console, std::string_view readItem) {
  drawTitleBlock(console,
                 {{{8, 17}, colour::lightRed, "* * * * * * * * * * * * * * * * * * * * * * * *"},
                  {{10, 20}, colour::lightRed, std::string{readerTitle}},
                  {{12, 27}, colour::red, std::string(26, glyph(U'▀'))},
                  {{15, 38}, colour::lightMagenta, "Options"}});
  console.at({17, 34}).line(readItem);
  console.at({18, 34}).line("Print Text   P");
}

// Offers no Exit, so the first choice is to read or to print; secondMenu adds the third key.
char firstMenu(Console& console) {
  drawTitleScreen(console, {});
  drawMenu(console, "Read Teaxt   R  ");
  return keyAnswer(console.at({20, 32}), "Select by Letter", "rp");
}

char secondMenu(Console& console) {
  console.clear();
  drawMenu(console, "Read Teaxt   R");
  console.at({19, 34}).line("Exit         E");
  return keyAnswer(console.at({21, 32}), "Select by Letter", "rpe");
}

LineTable loadUnder(std::string_view message, Machine machine, const Build& build) {
  machine.console.clear();
  machine.console.at({10, 5}).line(message);
  LineTable lines = loadManual(machine.disk, build);
  machine.console.clear();
  return lines;
}

void askForPaper(Console& console) {
  waitForEnter(console.at({14, 5}), "Insert paper - Press Enter ");
  console.at({14, 5}).line(Blanks{29});
}

void printSheets(Machine machine, const LineTable& lines, std::string_view title) {
  Console& console = machine.console;
  console.at({8, 5}).heading(readerTitle);
  console.paragraph("    Printing: ", title);
  // The division is in floating point, so part of a sheet shows: 121 lines give 2.2.
  console.line("    No. of text pages: ", static_cast<float>(lines.size()) / sheetLines);
  askForPaper(console);
  for (int printed = 0; const std::string& line : lines) {
    machine.printer.line(Blanks{5}, fitted(line, 75));
    if (++printed % sheetLines == 0) {
      askForPaper(console);
    }
  }
  waitForEnter(console, "Printing completed - Press Enter ");
}

void runReader(const Build& build, Machine machine) {
  Console& console = machine.console;
  for (char choice = firstMenu(console); choice != 'e'; choice = secondMenu(console)) {
    if (choice == 'r') {
      // loadUnder finishes before the pager starts, so its message is gone by the time the first
      // page is drawn.
      manualPager(console, loadUnder("Reading Text . . .", machine, build), build.statusColour);
    } else {
      // The title is present here, since program picks runReader only for builds that have one.
      printSheets(machine, loadUnder("Reading text . . .", machine, build), *build.title);
    }
  }
  console.clear();
}

void runViewer(const Build& build, Machine machine) {
  machine.console.setColour(colour::lightGreen);
  manualPager(machine.console, loadManual(machine.disk, build), build.statusColour);
  machine.console.clear();
}

}  // namespace

Program program(std::string_view deliverable) {
  // The name must be one of those in builds, since the result is dereferenced at once.
  const Build& build = *std::ranges::find(builds, deliverable, &Build::deliverable);
  // bind_front stores the build and leaves the Machine for the caller to supply.
  return {build.module, std::bind_front(build.title ? runReader : runViewer, build)};
}

}  // namespace suite::reader
