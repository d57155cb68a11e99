/*
 * Runs the inbreeding calculator as a chain of screens. Each screen returns the one that follows,
 * and show clears the console and calls it. runCalculator repeats this until show returns nothing,
 * which takes a confirmed exit. The screens share one Calculator, which carries the list, the name
 * examined and the chosen database path between them.
 */
#include "inbreeding/program.h"

#include "common/platform/code_page.h"
#include "common/screens/answers.h"
#include "common/screens/option_bar.h"
#include "common/screens/title_screen.h"
#include "inbreeding/screens.h"

namespace suite::qml {
namespace {

void titleScreen(Console& console) {
  drawTitleScreen(console, {{{9, 20}, colour::lightRed, "* * * * * * * * * * * * * * * * * * * *"},
                            {{11, 20}, colour::lightRed, "Q U I L L A M O R"},
                            {{15, 28}, colour::red, std::string(24, glyph(U'─'))},
                            {{19, 8}, colour::lightMagenta, std::string{titleLine}}});
  waitForEnter(console.at({21, 8}), "Press Enter to start ");
}

Screen options(Console& console) {
  const OptionBar bar{.heading = "OPTIONS",
                      .items = {"Enter Ancestors", "Check Ancestors", "Run", "Records", "Exit"},
                      .itemWidth = 19,
                      .boxRows = {5, 17},
                      .headingAt = {6, 38},
                      .firstItemAt = {10, 32},
                      .hintRow = std::nullopt};
  // The index is cast straight to Screen, so the items must stand in the order of its first
  // values: choosing "Run", index 2, has to give Screen::Run.
  return bar.choose<Screen>(console);
}

/// Gives the screen that follows, or nothing once the user has confirmed Exit.
std::optional<Screen> show(Screen screen, Calculator& run) {
  run.console.clear();
  switch (screen) {
    case Screen::Options:
      return options(run.console);
    case Screen::EnterAncestors:
      return enterAncestors(run);
    case Screen::CheckAncestors:
      return checkAncestors(run);
    case Screen::Run:
      return runList(run);
    case Screen::Figures:
      return figures(run);
    case Screen::Relationship:
      return relationship(run);
    case Screen::Records:
      return chooseDatabase(run);
    case Screen::RecordsBar:
      return recordsBar(run);
    case Screen::Exit:
      break;
  }
  // Declining to leave goes back to the options, whichever screen asked for the exit.
  return exitConfirmation(run.console) ? std::nullopt : std::optional{Screen::Options};
}

void deleteList(Calculator& run) {
  // This program's own hold on the list is released before the file is removed.
  run.list.reset();
  try {
    run.disk.remove(pedigreeListName);
  } catch (const FatalError& failure) {
    // A list that another terminal is working on is for that one to delete.
    if (failure.error() != Error::FileAlreadyOpen) {
      throw;
    }
  }
}

void runCalculator(Machine machine) {
  titleScreen(machine.console);
  Calculator run{machine};
  for (std::optional screen = Screen::Options; screen;) {
    screen = show(*screen, run);
  }
  // The list lasts only as long as the session. An exception that leaves a screen passes this line
  // by, and the file then stays.
  deleteList(run);
}

}  // namespace

Program program() {
  return {"QML", runCalculator};
}

}  // namespace suite::qml
