// Names/addresses: the menu of the register.

#include "certificates/screens.h"

namespace suite::zbl {
namespace {

using enum NamesScreen;

// Draws the menu and turns the letter into the next screen.
NamesScreen namesMenu(Console& console) {
  console.at({3, 32}).line("NAMES and ADDRESSES");
  console.at({4, 32}).line("===================");
  showMenuItems(console, {6, 31},
                {
                    "Additional    -     A",
                    "Retrieve      -     R",
                    "Modify        _     M",
                    "Search        -     S",
                    "List          -     L",
                    "Index         -     I",
                    "Exit          -     E",
                });
  // The letter a is missing from the list because the last argument covers it, together with any
  // letter that is not listed.
  return askWhereNext(
      console.at({21, 1}), "                       Select option (a, r, m, s, l, i, e) ",
      {{'r', Retrieve}, {'m', Modify}, {'s', Search}, {'l', List}, {'i', Index}, {'e', Exit}},
      Additional);
}

/// Gives the screen that follows, or nothing after Exit.
std::optional<NamesScreen> show(NamesScreen screen, Console& console, NamesFile& names) {
  // Each screen starts on a cleared screen. The forms rely on this: they print their headings from
  // the top and then place their boxes by fixed rows.
  console.clear();
  switch (screen) {
    case Menu:
      return namesMenu(console);
    case Additional:
      return addName(console, names);
    case Retrieve:
      return retrieveName(console, names);
    case Modify:
      return modifyName(console, names);
    case Search:
      return searchNames(console, names);
    case List:
      return listNames(console, names);
    case Index:
      return indexOfNames(console, names);
    case Exit:
      // Leaves the switch for the empty result below, which ends the loop in namesRegister.
      break;
  }
  return std::nullopt;
}

}  // namespace

// Opens the register once and passes the same file to each screen, so a name added on one is found
// by the next. It stays open until Exit.
void namesRegister(Console& console, Disk& disk) {
  NamesFile names{disk, "names"};
  // The loop starts with the menu and then follows whatever screen the last one returned, so a
  // screen can lead straight to another, as Search does to Modify, without passing through the
  // menu.
  for (std::optional screen = Menu; screen;) {
    screen = show(*screen, console, names);
  }
}

}  // namespace suite::zbl
