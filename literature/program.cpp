/*
 * Runs the register as a chain of screens. Each screen function draws itself and returns the
 * Screen that comes next, and the loop in runLiterature() goes on until show() returns nothing.
 * The Literature object lives through the whole run, so the database opened on one screen is there
 * for the next.
 */
#include "literature/program.h"

#include "common/console/typed_entry.h"
#include "common/platform/code_page.h"
#include "common/screens/answers.h"
#include "common/screens/title_screen.h"
#include "literature/screens.h"

namespace suite::cva {
namespace {

Screen title(Console& console) {
  drawTitleScreen(console, {{{8, 26}, colour::lightRed, "* * * * * * * * * * * * "},
                            {{10, 26}, colour::lightRed, "    C O R V E L L A     "},
                            {{12, 26}, colour::lightRed, std::string(22, glyph(U'█'))},
                            {{18, 8}, colour::lightMagenta, std::string{titleLine}}});
  waitForEnter(console.at({20, 8}), "Press ENTER for databases ");
  return Screen::Databases;
}

Screen options(Literature& run) {
  // The chosen item comes back as a Screen, so the items must keep the order of the first six
  // enumerators: "Search", the fourth, stands for Screen::Search.
  const OptionBar bar{.heading = "OPTIONS",
                      .items = {"Additional records", "Modify records", "List records", "Search",
                                "Printing", "Exit"},
                      .itemWidth = 22,
                      .boxRows = {7, 18},
                      .headingAt = {8, 38},
                      .firstItemAt = {11, 32}};
  showMenuHead(run);
  return bar.choose<Screen>(run.console);
}

/// Gives the screen that follows, or nothing once the user has confirmed Exit.
std::optional<Screen> show(Screen screen, Literature& run) {
  run.console.clear();
  switch (screen) {
    case Screen::Title:
      return title(run.console);
    case Screen::Databases:
      return databases(run);
    case Screen::Options:
      return options(run);
    case Screen::AdditionalRecords:
      return additionalRecords(run);
    case Screen::ModifyRecords:
      return modifyRecords(run);
    case Screen::ListRecords:
      return listRecords(run);
    case Screen::Search:
      return search(run);
    case Screen::Printing:
      return printing(run);
    case Screen::Exit:
      break;
  }
  if (exitConfirmation(run.console)) {
    return std::nullopt;
  }
  // OPTIONS reads the open database for its head, so a user who declines to exit before opening
  // one goes to DATABASES instead.
  return run.database ? Screen::Options : Screen::Databases;
}

void runLiterature(Machine machine) {
  Literature run{machine};
  run.console.escTrap().arm();
  for (std::optional screen = Screen::Title; screen;) {
    try {
      screen = show(*screen, run);
    } catch (const EscPressed&) {
      // The trap is armed anew after each Esc. An EscPressed thrown by the exit confirmation lands
      // here too, and brings the confirmation up again.
      run.console.escTrap().arm();
      screen = Screen::Exit;
    }
  }
}

}  // namespace

Program program() {
  return {"CVA", runLiterature};
}

}  // namespace suite::cva
