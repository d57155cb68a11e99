// Names/addresses: Search, List and Index.

#include "certificates/screens.h"
#include "common/console/typed_entry.h"
#include "common/pedigree/index_sort.h"
#include "common/screens/number_questions.h"
#include "common/screens/page_pause.h"

namespace suite::zbl {
namespace {

using enum NamesScreen;

constexpr PageStyle listPage{.length = 20, .before = PageBreak::EmptyRow};

// Shared by List and Index. The range is rounded here because both use it to pick whole records.
RecordRange askNamesRange(Console& console, std::string_view lastPrompt, int count) {
  console.paragraph("Number of name/address ", count);
  return askRange(console, "Commence name/address number ", lastPrompt, count).rounded();
}

}  // namespace

// Reads the register from start to end and lists each match as it is found. If nothing matches,
// only the headings appear, and the question is asked all the same.
NamesScreen searchNames(Console& console, const NamesFile& names) {
  console.paragraph(Blanks{30}, "SEARCH FOR A NAME");
  const std::string wanted = askText(console, "Enter required name: ");

  console.clear();
  console.paragraph(Blanks{6}, "Name", Blanks{26}, "Address", Blanks{24}, "Record");
  for (const auto& [number, person] : names.scan()) {
    // The whole last name has to match, apart from case: smith finds Smith but not Smithson. The
    // stored name is trimmed because its field has a fixed width.
    if (equalIgnoringCase(wanted, person.lastName.trimmed())) {
      console.line(Blanks{6}, person.lastName, person.address1, number);
    }
  }
  console.emptyLines(2);
  // A letter not in the list leads to List.
  return askWhereNext(console,
                      "Retrieve or Modify entry, or return to Names/Addresses (R, M or N) ",
                      {{'m', Modify}, {'r', Retrieve}, {'n', Menu}}, List);
}

NamesScreen listNames(Console& console, const NamesFile& names) {
  const auto showHeading = [&] { console.paragraph(Blanks{24}, "LIST OF NAMES and ADDRESSES"); };
  // Shown twice, since the clearing after the questions takes the first one away.
  showHeading();
  const RecordRange range = askNamesRange(console, "End with name/address ", names.count());

  console.clear();
  showHeading();
  PagePause pause{console, listPage};
  for (const auto& [number, person] : names.scan(range)) {
    console.line(Column{3}, number, Column{10}, person.lastName, Blanks{3}, person.address1);
    // Counted after each printed row, so the pause can break the list into pages of 20.
    pause.count();
  }
  console.line();
  return askWhereNext(console, "Return to Names/addresses, to Select a name or Index (N, S or I) ",
                      {{'n', Menu}, {'s', Retrieve}}, Index);
}

NamesScreen indexOfNames(Console& console, const NamesFile& names) {
  console.paragraph(Blanks{30}, "INDEX OF NAMES");
  // Unlike List, the index also limits the range to the records there are before it sorts.
  const RecordRange range =
      askNamesRange(console, "End with name/address number ", names.count()).within(names.count());
  console.clear();
  console.line("INDEXING: please wait...");
  // The sorting is done here, while the message above is on the screen; the clearing below then
  // removes it.
  const IndexSort sort{names, &NamesRecord::lastName, range, range.last.whole()};

  console.clear();
  console.paragraph(Blanks{20}, "INDEX of NAMES and RECORD NUMBERS");
  PagePause pause{console, listPage};
  // The sort hands out record numbers, so each person is read again to print the name. The pause
  // counts groups and not rows: a group of three numbers prints three rows and counts once.
  sort.forEachGroup([&](IndexSort::Group group) {
    for (const int number : group) {
      console.line(Blanks{19}, names.read(number).lastName, Blanks{3}, number);
    }
    pause.count();
  });
  console.line();
  // Any other letter leaves the register altogether, not only this screen.
  return askWhereNext(console, "Return to Names/addresses or to Select a name (N or S) ",
                      {{'n', Menu}, {'s', Retrieve}}, Exit);
}

}  // namespace suite::zbl
