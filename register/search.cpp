// Search: by name, for an individual's progeny, and by affix or prefix.

#include "common/console/typed_entry.h"
#include "common/screens/answers.h"
#include "common/screens/number_questions.h"
#include "register/screens.h"

namespace suite::dvcs {
namespace {

// Searches the records by name, by parent or by affix. search offers the three on a bar, and each
// asks for its range, scans the file from end to end of that range and shows the matches as it
// meets them, pausing after each full page. No index is used, so the matches come in scan order.
// What is returned is the next screen: Options, or another one the user asks for.
Screen searchForIndividual(Register& run) {
  Console& console = run.console;
  console.heading("    SEARCH for INDIVIDUAL");
  const RecordRange range = askRange(console, "    Commence with record ",
                                     "    End with record No. ", run.animals.count());
  console.line();
  const std::string key = askText(console, "    Enter required name: ");

  const auto showHeads = [&] {
    console.paragraph(Blanks{15}, "Name", Blanks{23}, "Registration", Blanks{12}, "Record");
  };
  console.clear();
  showHeads();
  PagePause pause{console, listPage};
  // The range is rounded to whole records for the scan. The same is done in the progeny search,
  // though there the parent's number stays as typed.
  for (const auto& [number, animal] : run.animals.scan(range.rounded())) {
    if (isNameOrItsStart(key, animal.name)) {
      console.line(Blanks{6}, animal.name, animal.registration, number);
      if (pause.count()) {
        showHeads();
      }
    }
  }
  console.line();
  switch (keyAnswer(console, "Ancestry/pedigree, Check entry or return to Options (T, C or O) ",
                    "tco")) {
    case 't':
      return Screen::Ancestry;
    case 'c':
      return Screen::CheckRecord;
    default:
      return Screen::Options;
  }
}

/// The number counts as typed: 2.5 is nobody's sire.
bool isChildOf(RecordNumber parent, const IndividualRecord& animal) {
  // The links are two-byte numbers, which a float holds exactly, so the comparison loses nothing:
  // a sire number 2 equals a typed 2 but not 2.5. Either parent is enough.
  return static_cast<float>(animal.sireNo) == parent.asTyped() ||
         static_cast<float>(animal.damNo) == parent.asTyped();
}

// The parent's own record is read only for the name in the heading. The range limits where the
// progeny are looked for, so young outside it are not listed.
void listProgeny(Register& run, RecordNumber parent, RecordRange range) {
  Console& console = run.console;
  const auto showHeads = [&](std::string_view born) {
    console.paragraph(" Rec.", Column{20}, "Progeny", Blanks{22}, "Registration", Blanks{12}, born);
  };
  console.clear();
  console.paragraph("Progeny from individual:  ", toUpper(run.animals.read(parent).name));
  showHeads("Born ");
  PagePause pause{console, listPage};
  for (const auto& [number, animal] : run.animals.scan(range)) {
    if (isChildOf(parent, animal)) {
      console.line(number, Column{9}, animal.name, " ", animal.registration, " ", animal.born);
      // Only progeny count towards the page, so 18 of them fill it, however many other records
      // were read in between.
      if (pause.count()) {
        showHeads("Born");
      }
    }
  }
  console.line();
}

Screen searchForProgeny(Register& run) {
  Console& console = run.console;
  const int count = run.animals.count();
  // Each P starts over with a new parent and a new range on a cleared console.
  do {
    console.clear();
    console.at({2, 3}).lineIn(colour::lightRed, "SEARCH for PROGENY");
    const auto parent = askRecord(console.at({5, 1}), "   Individual's record ", count);
    // Without a number the user goes back to the SEARCH bar, not to Options as at the end of the
    // loop.
    if (!parent) {
      return Screen::Search;
    }
    console.line();
    const RecordRange range =
        askRange(console, "   Commence with record ", "   End with record No. ", count);
    listProgeny(run, *parent, range.rounded());
  } while (keyAnswer(console, "Another individual's Progeny or return to Options (P or O) ",
                     "po") == 'p');
  return Screen::Options;
}

Screen searchForAffix(Register& run) {
  Console& console = run.console;
  const AffixQuery query = askForAffix(run, "   AFFIX or PREFIX");

  console.clear();
  console.heading(Blanks{26}, "LIST AFFIXES or PREFIXES");
  showNameHeads(console);
  PagePause pause{console, listPage};
  for (const auto& [number, animal] : run.animals.scan(query.range)) {
    // The affix may stand anywhere in the name and in either case: "moor" finds both "Dunmoor Lad"
    // and "MOORSIDE". The registration is not searched.
    if (query.matches(animal)) {
      showNameLine(console, number, animal);
      if (pause.count()) {
        showNameHeads(console);
      }
    }
  }
  console.line();
  return askOptionsOrExit<Screen>(console);
}

}  // namespace

Screen search(Register& run) {
  // In the order of the bar's items: the second one, Individual's progeny, becomes Progeny. Adding
  // a search means adding to both lists at the same place, and a case below.
  enum class Item { Individual, Progeny, Affix, Options };
  const OptionBar bar{.heading = "SEARCH",
                      .items = {"Individual", "Individual's progeny", "Affix/prefix", "Options"},
                      .itemWidth = 24,
                      .boxRows = {8, 19},
                      .headingAt = {9, 39},
                      .firstItemAt = {13, 30}};
  showMenuHead(run);
  switch (bar.choose<Item>(run.console)) {
    case Item::Individual:
      return searchForIndividual(run);
    case Item::Progeny:
      return searchForProgeny(run);
    case Item::Affix:
      return searchForAffix(run);
    case Item::Options:
      break;
  }
  return Screen::Options;
}

}  // namespace suite::dvcs
