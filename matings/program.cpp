/*
 * Runs the matings and stock program from the title screen to the confirmed exit. Once a pair of
 * databases is open, a loop shows one screen at a time: each screen function returns the screen to
 * go to next, and show turns that value into the next call. EscPressed is caught around the
 * opening screens and around each later one, and both catches lead to the exit question. The
 * databases stay owned by the pair in runMatingsAndStock, and the screens reach them through Stud.
 */
#include "matings/program.h"

#include "common/platform/code_page.h"
#include "common/screens/answers.h"
#include "common/screens/title_screen.h"
#include "matings/screens.h"

namespace suite::ksmy {
namespace {

void showTitleScreen(Console& console) {
  drawTitleScreen(console, {{{10, 22}, colour::yellow, "* * * * * * * * * * * * * * * * * *"},
                            {{12, 22}, colour::yellow, "K E L S A M Y"},
                            {{15, 22}, colour::red, std::string(35, glyph(U'─'))},
                            {{19, 8}, colour::lightMagenta, std::string{titleLine}}});
  waitForEnter(console.at({21, 8}), "Press Enter for databases ");
}

/// Everything before OPTIONS. Nothing if the user leaves by way of Esc.
std::optional<DatabasePair> start(Console& console, Disk& disk) {
  try {
    showTitleScreen(console);
    return chooseDatabases(console, disk);
  } catch (const EscPressed&) {
    // The trap is spent now, so nothing below can be interrupted.
    if (exitConfirmation(console)) {
      return std::nullopt;
    }
    // Refusing to leave goes straight to the choice of databases, without the title screen again.
    return chooseDatabases(console, disk);
  }
}

/// Gives the screen that follows, or nothing once the user has confirmed Exit.
std::optional<Screen> show(Screen screen, Stud& run) {
  run.console.clear();
  switch (screen) {
    case Screen::Options:
      return optionsBar(run);
    case Screen::NewMating:
      return newMating(run);
    case Screen::RetrieveMating:
      return retrieveMating(run);
    case Screen::ModifyMating:
      return modifyMating(run);
    case Screen::ListMatings:
      return listMatings(run);
    case Screen::MatingsPrinting:
      return matingsPrintingBar(run);
    case Screen::PrintRecords:
      return printRecords(run);
    case Screen::PrintMatings:
      return printMatings(run);
    case Screen::Stock:
      return stockBar(run);
    case Screen::NewIndividual:
      return newIndividual(run);
    case Screen::RetrieveIndividual:
      return retrieveIndividual(run);
    case Screen::ModifyIndividual:
      return modifyIndividual(run);
    case Screen::ListStock:
      return listStock(run);
    case Screen::Index:
      return showIndex(run);
    case Screen::Search:
      return search(run);
    case Screen::Litters:
      return showLitters(run);
    case Screen::MiniPedigree:
      return miniPedigree(run);
    case Screen::StockPrinting:
      return stockPrintingBar(run);
    case Screen::PrintStockList:
      return printStockList(run);
    case Screen::PrintLitters:
      return printLitters(run);
    case Screen::PrintIndex:
      return printIndex(run);
    case Screen::Exit:
      break;
  }
  // Only Exit gets here, as the other cases return. Refusing leads back to OPTIONS instead of the
  // screen that was left.
  return exitConfirmation(run.console) ? std::nullopt : std::optional{Screen::Options};
}

void runMatingsAndStock(Machine machine) {
  // Armed this once only: the first Esc of a run acts, and later ones are swallowed.
  machine.console.escTrap().arm();
  std::optional<DatabasePair> pair = start(machine.console, machine.disk);
  if (!pair) {
    return;
  }
  // Stud keeps references into the pair, so pair must stay alive and in place until the loop is
  // over.
  Stud run{machine, pair->entry, pair->matings, pair->stock};
  for (std::optional screen = Screen::Options; screen;) {
    try {
      screen = show(*screen, run);
    } catch (const EscPressed&) {
      // The exception has abandoned the screen, so the next pass asks about leaving through the
      // Exit case.
      screen = Screen::Exit;
    }
  }
}

}  // namespace

Program program() {
  return {"KSMY", runMatingsAndStock};
}

}  // namespace suite::ksmy
