// Enter name, List names and Modify name.

#include "common/screens/answers.h"
#include "common/screens/number_questions.h"
#include "common/screens/page_pause.h"
#include "common/screens/retyping.h"
#include "shows/screens.h"

namespace suite::plq {
namespace {

/// Calls `visit` with the row, the label and the field of each line of the form.
void forEachField(ShowNameRecord& animal, const auto& visit) {
  // Each label is 14 characters long including its bracket, so a field written after it starts in
  // column 15. The place where nameForm retypes depends on that.
  visit(5, "Name         [", animal.name);
  visit(7, "Born         [", animal.born);
  visit(9, "Sex          [", animal.sex);
  visit(11, "Colour       [", animal.colour);
  visit(13, "Breed No.    [", animal.breedNo);
}

/// Lets record `number` be typed over until it is called correct. Every pass is stored.
void nameForm(Console& console, NamesFile& names, RecordNumber number) {
  do {
    // Reading again on every pass makes the form show what the last pass stored, so after a "no"
    // the user corrects those values and doesn't start over.
    ShowNameRecord animal = names.read(number);
    console.clear();
    console.heading("* * NAME * * ");
    console.line("Record No.  ", number);
    // The whole form is drawn before the first field is retyped, so the user sees all the values
    // and brackets from the start.
    forEachField(animal, [&](int row, std::string_view label, const auto& field) {
      console.at({row, 1}).line(label, field, "]");
    });
    forEachField(animal, [&](int row, std::string_view /*label*/, auto& field) {
      // Column 15 is the first one after the bracket. A label of another length would need another
      // column here.
      retype(console, {row, 15}, field);
    });
    // The write comes before the question, so answering "no" opens the form again but takes
    // nothing back.
    names.write(number, animal);
    console.line();
  } while (!askYesOrNo(console, "Record correct (Y or N) "));
}

/// Another record is a new animal, after Modify name too.
Screen askForAnother(Console& console) {
  console.line();
  const char answer = keyAnswer(console, "Another record or return to Options (A or O) ", "ao");
  return answer == 'a' ? Screen::EnterName : Screen::Options;
}

void showNames(Console& console, const NamesFile& names) {
  console.heading("* * LIST of NAMES * *");
  console.paragraph("Rec.", Column{9}, "Name ");
  PagePause pause{console,
                  {.length = 18, .before = PageBreak::EmptyRow, .after = PageBreak::Clear}};
  for (const auto& [number, animal] : names.scan()) {
    console.line(number, Column{10}, animal.name);
    pause.count();
  }
}

}  // namespace

Screen enterName(Machine machine) {
  {
    // The block ends the life of `names` before the next question, so the file isn't held while
    // the user thinks.
    NamesFile names{machine.disk, namesFileName};
    // A new animal goes one past the last record: with 5 names stored, the form is for record 6.
    nameForm(machine.console, names, names.count() + 1);
  }
  return askForAnother(machine.console);
}

Screen listNames(Machine machine) {
  Console& console = machine.console;
  // The file is a temporary that lasts until this statement ends, so it is gone before the
  // question below.
  showNames(console, NamesFile{machine.disk, namesFileName});
  console.line();
  const char answer = keyAnswer(console, "Return to Options or Pelquor (O or S)) ", "os");
  return answer == 's' ? Screen::Pelquor : Screen::Options;
}

Screen modifyName(Machine machine) {
  Console& console = machine.console;
  console.at({8, 1}).heading("MODIFY a NAME ");
  {
    NamesFile names{machine.disk, namesFileName};
    const auto number = askExistingRecord(console, "Enter record No. for name: ", names.count());
    // Without a record number nothing is edited, and the question about another record is skipped
    // too.
    if (!number) {
      return Screen::Options;
    }
    nameForm(console, names, *number);
  }
  return askForAnother(console);
}

}  // namespace suite::plq
