/*
 * Runs the blank certificates as a loop over screens: each screen returns the one that follows,
 * and show turns that value into the next call. The loop stops when a screen returns End. The
 * title frame is drawn once before the loop, so the main screen must not clear it on the first
 * visit.
 */
#include "blankforms/program.h"

#include "blankforms/screens.h"
#include "common/console/typed_entry.h"
#include "common/screens/title_screen.h"

namespace suite::vyk {
namespace {

/// Drawn over what is there: the frame at the start, a cleared screen later on.
Screen mainScreen(Console& console) {
  drawPublisherLines(console);
  console.at({10, 32}).heading("* * * * * * * * ");
  showTitle(console, Column{32});
  console.at({19, 8}).lineIn(colour::lightMagenta, titleLine);
  const std::string answer = askText(
      console.at({21, 8}), "Address, Dotted, Lined certificate or Exit (Enter a, d, l or e) ");
  if (answer == "e") {
    console.clear();
    return Screen::End;
  }
  // The address screen takes a and also everything not recognised, including an empty line and
  // capitals.
  return answer == "d" ? Screen::Dotted : answer == "l" ? Screen::Lined : Screen::Address;
}

Screen show(Screen screen, Machine machine) {
  switch (screen) {
    case Screen::Main:
      return mainScreen(machine.console);
    case Screen::Address:
      return addressScreen(machine.console, machine.disk);
    case Screen::Dotted:
      return dottedCertificates(machine);
    case Screen::Lined:
      return linedCertificates(machine);
    // The loop stops before it would pass End; the case is here so that the switch names every
    // screen.
    case Screen::End:
      break;
  }
  return Screen::End;
}

void runBlankCertificates(Machine machine) {
  drawTitleFrame(machine.console);
  for (Screen screen = Screen::Main; screen != Screen::End;) {
    screen = show(screen, machine);
  }
}

}  // namespace

Program program() {
  return {"VYK", runBlankCertificates};
}

}  // namespace suite::vyk
