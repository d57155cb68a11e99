// Additional records and Modify records.

#include "common/screens/answers.h"
#include "common/screens/number_questions.h"
#include "common/screens/retyping.h"
#include "literature/screens.h"

namespace suite::cva {
namespace {

constexpr std::string_view modifyHeading = "* * MODIFY RECORD * *";
// Lies below the form, whose last line is on row 16, so the question does not cover an entry.
constexpr Position questionAt{23, 1};

/// Calls `visit` with the row, the label, the field and the kind of entry of each line of the form.
void forEachField(LiteratureRecord& reference, const auto& visit) {
  // The labels are all 10 characters long, bracket included, so the field starts in column 11. The
  // typing pass in referenceForm relies on that column. A label of another length would put the
  // typed text out of line with the field shown.
  visit(5, "Name(s)  [", reference.names1, EntryKind::WholeLine);
  visit(6, "         [", reference.names2, EntryKind::WholeLine);
  visit(8, "Date     [", reference.date, EntryKind::WholeLine);
  visit(10, "Title    [", reference.title1, EntryKind::WholeLine);
  visit(11, "         [", reference.title2, EntryKind::WholeLine);
  visit(12, "         [", reference.title3, EntryKind::WholeLine);
  visit(14, "Source   [", reference.source, EntryKind::WholeLine);
  visit(16, "Tag      [", reference.tag, EntryKind::Text);
}

/// Lets record `number` be typed over until it is called correct. Every pass is stored.
void referenceForm(Literature& run, RecordNumber number, int headingColumn,
                   std::string_view heading) {
  Console& console = run.console;
  do {
    // Is read again on every pass, so after the answer N the form shows what the last pass stored.
    LiteratureRecord reference = run.references().read(number);
    console.clear();
    console.heading(Column{headingColumn}, heading);
    console.lineIn(colour::yellow, "Record No. ", number);
    // Draws the whole form before the typing begins, so that the later fields can be seen while
    // the first is being typed.
    forEachField(reference, [&](int row, std::string_view label, const auto& field, EntryKind) {
      console.at({row, 1}).lineIn(colour::yellow, label, field, "]");
    });
    // The fields are changed in the local copy. Nothing reaches the file until the write below,
    // after the last field, so a record is stored as a whole.
    forEachField(reference, [&](int row, std::string_view, auto& field, EntryKind kind) {
      retype(console, {row, 11}, field, kind);
    });
    run.references().write(number, reference);
  } while (!askYesOrNo(console.at(questionAt), "Entries correct (Y or N) "));
}

}  // namespace

Screen additionalRecords(Literature& run) {
  // A new record takes the number after the last: with 41 records the form opens for 42. The write
  // in the form is what adds it.
  referenceForm(run, run.references().count() + 1, 30, "* * LITERATURE * *");
  const char answer =
      keyAnswer(run.console.at(questionAt), "Another entry or return to Options (A or O) ", "ao");
  // Coming back through this screen works out the number afresh, so the next entry gets 43 and
  // does not overwrite 42.
  return answer == 'a' ? Screen::AdditionalRecords : Screen::Options;
}

Screen modifyRecords(Literature& run) {
  Console& console = run.console;
  console.at({8, 1}).heading(modifyHeading);
  // The count is the upper end of what can be modified. Without a number the screen ends before
  // the form is opened.
  const auto number =
      askExistingRecord(console, "Enter desire record No. ", run.references().count());
  if (!number) {
    return Screen::Options;
  }
  referenceForm(run, *number, 28, modifyHeading);
  const char answer = keyAnswer(console.at(questionAt),
                                "Another modification or return to Options (M or O) ", "mo");
  return answer == 'm' ? Screen::ModifyRecords : Screen::Options;
}

}  // namespace suite::cva
