/*
 * Takes the user from the title screen to the end of the run. The start menu leads either to the
 * register of names or to the catalogue, which returns an open pedigree for the options menu to
 * work on. That menu repeats until E or N is chosen. The register is the last stop on both ways to
 * it, so control returns from there to the caller.
 */
#include "certificates/program.h"

#include "certificates/screens.h"
#include "common/platform/code_page.h"
#include "common/screens/title_screen.h"

namespace suite::zbl {
namespace {

constexpr char stars[] = "* * * * * * * * * * * * * * * * * * * *";
constexpr char spacedTitle[] = "Z I M B R E L";

char titleScreen(Console& console) {
  drawTitleScreen(console, {{{9, 20}, colour::lightRed, stars},
                            {{11, 20}, colour::lightRed, spacedTitle},
                            {{13, 20}, colour::lightRed, std::string(39, glyph(U'█'))},
                            {{18, 8}, colour::lightMagenta, std::string{titleLine}}});
  return askLetter(console.at({21, 8}),
                   "Breeder's address, Pedigree files or Names/addresses (B, P or N): ");
}

char shortTitleScreen(Console& console) {
  drawTitleFrame(console);
  drawTitleBlock(console,
                 {{{8, 20}, colour::lightRed, stars}, {{10, 20}, colour::lightRed, spacedTitle}});
  return askLetter(console.at({18, 18}), "Pedigree files or Names/addresses (P or N): ");
}

enum class Work { PedigreeFiles, NamesAndAddresses };

// Only a lone N leads to the register; other answers end at the pedigree files. After B the second
// menu decides, and there an answer other than P or N passes through the owner's address first: B
// and then Enter gives the owner screen and then the pedigrees.
Work startMenu(Console& console, Disk& disk) {
  char answer = titleScreen(console);
  if (answer == 'b') {
    breederAddressScreen(console, disk);
    answer = shortTitleScreen(console);
    if (answer != 'p' && answer != 'n') {
      ownerAddressScreen(console, disk);
    }
  }
  return answer == 'n' ? Work::NamesAndAddresses : Work::PedigreeFiles;
}

char askOption(Console& console, const UserPath& pedigreeName) {
  console.setColour(colour::lightGreen);
  console.clear();
  // The console keeps the cursor's visibility from one screen to the next, so an earlier screen
  // may have left it hidden.
  console.showCursor();
  console.line("PEDIGREE of ", pedigreeName);
  console.at({4, 34}).line(" OPTIONS ");
  console.at({5, 34}).line(" *******");
  showMenuItems(console, {7, 24},
                {
                    "Enter individuals    -      I",
                    "Check individuals    -      C",
                    "Pedigree list -      -      L",
                    "Print list    -      -      S",
                    "Print pedigree       -      P",
                    "Names/addresses      -      N",
                    "Exit    -     -      -      E",
                });
  return askLetter(console.at({22, 1}), "                   Select option (i, c, l, s, p, n, e) ");
}

// Takes the database by value and so owns the open pedigree until it returns. Each item works on
// that same `records` object, so what one item enters is there for the next.
void optionsMenu(Machine machine, Database<PedigreeEntry> pedigree) {
  Console& console = machine.console;
  for (;;) {
    const char option = askOption(console, pedigree.path);
    // Done once here for all items, which count on a cleared console.
    console.clear();
    switch (option) {
      case 'i':
        enterIndividuals(console, pedigree.records);
        break;
      case 'c':
        checkIndividuals(console, pedigree.records);
        break;
      case 'l':
        showPedigreeList(console, pedigree.records);
        break;
      case 's':
        printPedigreeList(console, machine.printer, pedigree.records);
        break;
      case 'p':
        printPedigree(machine, pedigree.records);
        break;
      // Returns instead of going round again, because leaving the register ends the program. The
      // pedigree stays open while the register is in use.
      case 'n':
        namesRegister(console, machine.disk);
        return;
      case 'e':
        return;
      default:
        // Unlike the other menus this one asks again, as its first item overwrites position 1.
        break;
    }
  }
}

void runCertificates(Machine machine) {
  if (startMenu(machine.console, machine.disk) == Work::NamesAndAddresses) {
    namesRegister(machine.console, machine.disk);
  } else {
    // The catalogue has to finish first, as the pedigree it opens is the argument of the menu.
    optionsMenu(machine, pedigreeCatalogue(machine.console, machine.disk));
  }
}

}  // namespace

// The name is the module that a fatal error report prints, and the function is what runToEnd calls
// with the machine.
Program program() {
  return {"ZBL", runCertificates};
}

}  // namespace suite::zbl
