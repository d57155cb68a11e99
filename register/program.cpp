/*
 * Runs the register from title screen to exit. runRegister shows the title, offers the operator's
 * address, opens a database and then loops over the screens. show clears the console and calls the
 * function for the current Screen, whose result is the next one to show. The loop ends when show
 * gives nothing, after a confirmed Exit.
 */
#include "register/program.h"

#include "common/platform/code_page.h"
#include "common/screens/answers.h"
#include "common/screens/databases_menu.h"
#include "common/screens/title_screen.h"
#include "register/screens.h"

namespace suite::dvcs {
namespace {

void showTitleScreen(Console& console) {
  constexpr std::u32string_view largeTitle[] = {
      U"█████▄ █████▄ ▄████▄ ██   ██ ▄████▄ ██▄  ██ ██████ ██████ ▄████▄",
      U"██  ██ ██  ██ ██  ██ ██   ██ ██  ██ ███▄ ██   ██     ██   ██    ",
      U"██  ██ █████  ██  ██ ██▄ ▄██ ██████ ██ █▄██   ██     ██   ██    ",
      U"██  ██ ██  ██ ██  ██  ██▄██  ██  ██ ██  ███   ██     ██   ██  ▄▄",
      U"█████  ██  ██  ████    ███   ██  ██ ██   ██   ██   ██████  ████ ",
  };
  std::vector<TitleText> block;
  // The five rows of letters take screen rows 9 to 13. They are 64 characters wide, as is the rule
  // drawn under them on row 15.
  for (int row = 9; const std::u32string_view letters : largeTitle) {
    block.push_back({{row++, 8}, colour::lightRed, glyphs(letters)});
  }
  block.push_back({{15, 8}, colour::red, std::string(64, glyph(U'─'))});
  block.push_back({{19, 8}, colour::lightMagenta, std::string{titleLine}});
  drawTitleScreen(console, block);
}

DatabasesMenu databasesMenu() {
  return {
      .catalogueName = "STO.nam",
      .title = menuTitle,
      .selectNumber = {.prompt = "Select database by number: ", .comparesUnrounded = true},
      .renameNumber = {.prompt = "    Select database by number to rename: ",
                       .comparesUnrounded = true},
      .newName = {"    Enter new name for base as Drive:\\Path\\Name:", boxOnRow(10)},
      .newDatabase = {"    Enter name for new base as Drive:\\Path\\Name: ", boxOnRow(6)},
  };
}

Screen options(Register& run) {
  // The items must match Screen from its first value: Add new record is 0 and Exit is 8.
  // Screen::Options comes after them as 9 and so can't be chosen here.
  const OptionBar bar{.heading = "OPTIONS",
                      .items = {"Add new record", "Check record", "Records ", "Search", "Index ",
                                "Duplication", "Printing", "Ancestry/pedigree", "Exit"},
                      .itemWidth = 21,
                      .boxRows = {6, 20},
                      .headingAt = {7, 38},
                      .firstItemAt = {10, 32}};
  showMenuHead(run);
  return bar.choose<Screen>(run.console);
}

/// Gives the screen that follows, or nothing once the user has confirmed Exit.
std::optional<Screen> show(Screen screen, Register& run) {
  // Cleared for every screen, which also lets a screen return its own value to start again on an
  // empty console.
  run.console.clear();
  switch (screen) {
    case Screen::Options:
      return options(run);
    case Screen::AddNewRecord:
      return addNewRecord(run);
    case Screen::CheckRecord:
      return checkRecord(run);
    case Screen::Records:
      return recordLists(run);
    case Screen::Search:
      return search(run);
    case Screen::Index:
      return showIndex(run);
    case Screen::Duplication:
      return duplication(run);
    case Screen::Printing:
      return printing(run);
    case Screen::Ancestry:
      return ancestry(run);
    case Screen::Exit:
      break;
  }
  // Reached only for Exit. If the user doesn't confirm, the register goes on with the OPTIONS bar.
  return exitConfirmation(run.console) ? std::nullopt : std::optional{Screen::Options};
}

void runRegister(Machine machine) {
  Console& console = machine.console;
  showTitleScreen(console);
  // Either answer leads on to the databases; A only puts the address screen in front.
  if (keyAnswer(console.at({21, 8}), "Operator's Address or Databases (A or D) ", "da") == 'a') {
    operatorAddress(console, machine.disk);
  }
  auto database = databasesMenu().open<IndividualRecord>(console, machine.disk);
  // Register keeps references to the path and the records, so database must stay alive as long as
  // run does.
  Register run{machine, database.path, database.records};
  // An optional that holds a screen counts as true, so the loop runs until show returns an empty
  // one.
  for (std::optional screen = Screen::Options; screen;) {
    screen = show(*screen, run);
  }
}

}  // namespace

Program program() {
  return {"DVCS", runRegister};
}

}  // namespace suite::dvcs
