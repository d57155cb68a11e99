// Enter Ancestors and Check Ancestors.

#include "common/screens/answers.h"
#include "common/screens/catalogue_steps.h"
#include "common/screens/entry_field.h"
#include "common/screens/number_questions.h"
#include "common/screens/retyping.h"
#include "inbreeding/screens.h"

namespace suite::qml {
namespace {

// Discards the previous list with its file, opens an empty one under the same name and asks whom
// the calculation is for.
void startNewList(Calculator& run) {
  // The list is let go before its file is removed and is opened afresh afterwards.
  run.list.reset();
  run.disk.remove(pedigreeListName);
  run.list.emplace(run.disk, pedigreeListName);

  const NameQuestion question{.prompt = "    Enter NAME of individual to be Examined : ",
                              .entry = boxOnRow(6),
                              .advice = "    Then press Enter twice"};
  run.console.line();
  run.examinedName = question.ask(run.console);
}

// Reads one entry on row 11: the name from column 14, the sire's number at 52 and the dam's at 64.
// The entry is only returned; the caller appends it.
PedigreeListEntry askEntry(Console& console, int number) {
  PedigreeListEntry entry;
  console.at({11, 4}).print(number);
  EntryField{}.fill(console, {11, 14}, entry.name);
  // EntryField hides the cursor after the name, so it is shown again for the two numbers.
  console.showCursor();
  entry.sireNo = askWholeNumber(console, {11, 52});
  entry.damNo = askWholeNumber(console, {11, 64});
  return entry;
}

void retypeEntry(Console& console, int number, PedigreeListEntry& entry) {
  // Row 12 serves each entry in turn, so digits left by the previous entry's numbers are wiped
  // first.
  console.at({12, 53}).print(Blanks{5}, Column{63}, Blanks{5});
  console.at({12, 1}).line(Blanks{3}, number, Column{15}, entry.name, Column{52}, entry.sireNo,
                           Column{62}, entry.damNo);
  retype(console, {12, 15}, entry.name);
  retypeLink(console, {12, 53}, entry.sireNo);
  retypeLink(console, {12, 63}, entry.damNo);
}

}  // namespace

// Starts over with an empty list each time, then adds entries until the user stops or the list is
// full.
Screen enterAncestors(Calculator& run) {
  Console& console = run.console;
  startNewList(run);
  console.clear();
  console.line("CALCULATION of INBREEDING for ", run.examinedName);
  console.at({5, 21}).line("ENTERING PEDIGREE LIST OF INDIVIDUALS");
  console.at({7, 16}).line("Press ENTER twice for individual - once for Nos.");
  console.at({9, 1}).line("   No.                 Individual               Sire No.     Dam No. ");
  for (;;) {
    // The entry is appended before anything else is asked, so answering N still keeps it. The
    // number shown is one more than the count so far, starting at 1.
    run.list->append(askEntry(console, run.listCount() + 1));
    console.at({14, 1});
    // The list starts empty and grows by one each round, so a test for equality is enough to catch
    // the limit.
    if (run.listCount() == longestList) {
      return sayListIsFull(console);
    }
    if (!askYesOrNo(console, "    Record another individual (Y or N) ", Position{14, 40})) {
      return Screen::Options;
    }
    // Blanks the name and both numbers for the next entry. The entry number needs no wiping
    // because askEntry prints the next one over it.
    console.at({11, 14}).print(Blanks{30}, Column{52}, Blanks{9}, Column{64}, Blanks{9});
  }
}

// Goes through the list from entry 1 and lets each be corrected. An empty list leads straight back
// to the options.
Screen checkAncestors(Calculator& run) {
  Console& console = run.console;
  console.line("CALCULATION FOR ", run.examinedName);
  console.at({4, 21}).line("CHECKING LIST OF INDIVIDUALS");
  console.at({6, 1}).line("Press ENTER if entry is correct", Column{50}, "Enter -1 for zero");
  console.at({8, 1}).line("No. of individuals ", run.listCount());
  if (run.listCount() == 0) {
    return Screen::Options;
  }
  console.at({10, 1}).line("   No.                  Individual                 Sire      Dam ");
  for (int number = 1; number <= run.listCount(); ++number) {
    PedigreeListEntry entry = run.list->read(number);
    retypeEntry(console, number, entry);
    // Each entry is written back before the next one is read, even if nothing in it was changed.
    run.list->write(number, entry);
  }
  const char answer =
      keyAnswer(console.at({14, 1}), "Check finished.  Return to OPTIONS or RUN (Enter O or R) ",
                "or", Position{12, 58});
  return answer == 'r' ? Screen::Run : Screen::Options;
}

Screen sayListIsFull(Console& console) {
  return stopWith(console, "The list is full: it can hold no more than", longestList,
                  "individuals");
}

}  // namespace suite::qml
