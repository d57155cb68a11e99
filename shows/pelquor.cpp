// Pelquor: an animal's page of show results, typed over line by line in two halves.

#include "common/console/typed_entry.h"
#include "common/screens/answers.h"
#include "common/screens/retyping.h"
#include "shows/screens.h"

namespace suite::plq {
namespace {

constexpr int linesPerHalf = 19;
constexpr int firstRow = 6;
constexpr int labelWidth = 3;
constexpr std::string_view leaveUnsaved = "-1";

/// The lines of a page that are on the screen together.
struct Half {
  int firstLine;
  RowBand window;

  int lastLine() const { return firstLine + linesPerHalf - 1; }
  int rowOf(int line) const { return firstRow + line - firstLine; }
};

constexpr Half firstHalf{.firstLine = 1, .window = {5, screenRows}};
constexpr Half secondHalf{.firstLine = 20, .window = {6, screenRows}};

void showPageHead(Console& console, const ShowNameRecord& animal) {
  console.clear();
  console.lineIn(colour::lightRed, Column{30}, titleLine);
  writeParticulars(console, animal, 0);
  console.lineIn(colour::yellow, Column{4}, "Date", Column{16}, "Show/Venue", Column{31}, "Class",
                 Column{45}, "Judge", Column{60}, "Award");
}

void showHalf(Console& console, const ShowRecord& page, const Half& half) {
  console.setWindow(half.window);
  console.clear();
  for (int line = half.firstLine; line <= half.lastLine(); ++line) {
    console.at({half.rowOf(line), 1})
        .line(fitted(std::to_string(line), labelWidth), page.resultLines[line - 1]);
  }
}

/// False if the user leaves without saving.
bool retypeHalf(Console& console, ShowRecord& page, const Half& half) {
  showHalf(console, page, half);
  for (int line = half.firstLine; line <= half.lastLine(); ++line) {
    const Position at{half.rowOf(line), labelWidth + 1};
    if (retype(console, at, page.resultLines[line - 1], EntryKind::WholeLine) == leaveUnsaved) {
      return false;
    }
  }
  return true;
}

/// Asks for an animal and edits its page. False if there is no such animal.
bool editPage(Console& console, Disk& disk) {
  PagesFile pages{disk, pagesFileName};
  const std::string name = askName(console, titleLine);
  const NamesFile names{disk, namesFileName};
  const std::optional<RecordNumber> number = findAnimal(names, name);
  if (!number) {
    return false;
  }
  showPageHead(console, names.read(*number));
  ShowRecord page = pages.read(*number);
  if (retypeHalf(console, page, firstHalf) && retypeHalf(console, page, secondHalf)) {
    pages.write(*number, page);
  }
  console.setWindow(wholeScreen);
  return true;
}

}  // namespace

Screen pelquor(Machine machine) {
  Console& console = machine.console;
  if (!editPage(console, machine.disk)) {
    return askToTryAgain(console, Screen::Pelquor);
  }
  console.clear();
  console.at({8, 1}).heading(titleLine);
  return askOptionsOrExit<Screen>(console, "Return to Options or Exit (O or E)");
}

}  // namespace suite::plq
