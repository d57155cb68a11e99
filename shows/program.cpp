/*
 * Runs the shows program as a loop over screens. The title screen comes once, then `show` clears
 * the console and calls the function for the current screen, whose return value is the next
 * screen. The loop ends when `show` returns nothing, which happens only after the exit is
 * confirmed. `program` packs the loop with its name for the caller to run.
 */
#include "shows/program.h"

#include "common/console/typed_entry.h"
#include "common/platform/code_page.h"
#include "common/screens/answers.h"
#include "common/screens/option_bar.h"
#include "common/screens/title_screen.h"
#include "shows/screens.h"

namespace suite::plq {
namespace {

void showTitleScreen(Console& console) {
  drawTitleScreen(console, {{{8, 26}, colour::lightRed, "* * * * * * * * * * *  "},
                            {{10, 26}, colour::lightRed, "   P E L Q U O R     "},
                            {{12, 26}, colour::lightRed, std::string(21, glyph(U'█'))},
                            {{18, 8}, colour::lightMagenta, std::string{titleLine}}});
  waitForEnter(console.at({20, 8}), "Press ENTER to continue ");
}

Screen options(Console& console) {
  // The chosen item becomes a Screen, so the items must keep the order of the first six
  // enumerators. A new item has to go into both lists at the same place.
  const OptionBar bar{
      .heading = "OPTIONS",
      .items = {"Enter name", "List names", "Modify name", "Pelquor", "Printing", "Exit"},
      .itemWidth = 15,
      .boxRows = {7, 18},
      .headingAt = {8, 38},
      .firstItemAt = {11, 32}};
  showMenuTitle(console, 34, titleLine);
  return bar.choose<Screen>(console);
}

/// Gives the screen that follows, or nothing once the user has confirmed Exit.
std::optional<Screen> show(Screen screen, Machine machine) {
  machine.console.clear();
  switch (screen) {
    case Screen::Options:
      return options(machine.console);
    case Screen::EnterName:
      return enterName(machine);
    case Screen::ListNames:
      return listNames(machine);
    case Screen::ModifyName:
      return modifyName(machine);
    case Screen::Pelquor:
      return pelquor(machine);
    case Screen::Printing:
      return printing(machine);
    case Screen::Exit:
      break;
  }
  // Only Exit gets here, as the other cases return. A user who declines goes back to Options.
  return exitConfirmation(machine.console) ? std::nullopt : std::optional{Screen::Options};
}

void runShows(Machine machine) {
  showTitleScreen(machine.console);
  // The type is deduced as std::optional<Screen>, and the loop's condition tests whether it holds
  // a screen, not which one.
  for (std::optional screen = Screen::Options; screen;) {
    screen = show(*screen, machine);
  }
}

}  // namespace

Program program() {
  return {"PLQ", runShows};
}

}  // namespace suite::plq
