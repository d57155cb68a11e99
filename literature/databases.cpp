// The DATABASES bar: Select, Rename and Create database.

#include "common/console/typed_entry.h"
#include "common/screens/databases_menu.h"
#include "literature/screens.h"

namespace suite::cva {
namespace {

// Follows two of the entries below as a reminder, since the brackets themselves do not stop a
// longer name.
constexpr std::string_view keepWithinBrackets = "    Do not enter beyond left bracket";

/// A typed entry between brackets `width` apart. They are a guide only: a longer name is taken.
NameEntry bracketsOnRow(int row, int width) {
  // Captures row and width by value, because the entry is called after bracketsOnRow has returned.
  // With a width of 21, the brackets stand in columns 5 and 27, and typing starts between them in
  // column 6. The brackets are drawn first so that the cursor ends up inside them.
  return [=](Console& console) {
    console.at({row, 5}).line("[", Blanks{width}, "]");
    return askText(console.at({row, 6}));
  };
}

}  // namespace

Screen databases(Literature& run) {
  const DatabasesMenu menu{
      .catalogueName = "CVA.nam",
      .title = titleLine,
      .listHeading = {.indent = 28, .text = "* * LIST of DATABASES * *"},
      .selectNumber = {.prompt = "    Select database by number: ", .comparesUnrounded = true},
      .renameNumber = {.prompt = "    Select database by number to rename: ",
                       .comparesUnrounded = true,
                       .emptyRowBeforeRepeat = true},
      .newName = {"    Enter new name for base as Drive:\\Path\\Name", bracketsOnRow(10, 21),
                  keepWithinBrackets},
      .directory = {.caution = "    CAUTION - CVA will malfunction if a directory is duplicated",
                    .name = {"    Enter name for directory as Drive:\\Name", bracketsOnRow(7, 11),
                             "    Then press ENTER "}},
      .newDatabase = {"    Enter name for new base as Drive:\\Path\\Name ",
                      bracketsOnRow(6, UserPath::width), keepWithinBrackets},
  };
  // The menu runs to its end before emplace replaces the database, so the one in use stays in
  // place while the user is still choosing.
  run.database.emplace(menu.open<LiteratureRecord>(run.console, run.disk));
  return Screen::Options;
}

}  // namespace suite::cva
