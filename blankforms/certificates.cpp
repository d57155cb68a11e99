// Dotted and Lined certificate: the questions, which are asked in a window under what is left of
// the screen before, and the printing.

#include "blankforms/form_layouts.h"
#include "blankforms/records.h"
#include "blankforms/screens.h"
#include "common/console/typed_entry.h"

namespace suite::vyk {
namespace {

// The layout is held by reference and the question as a view, so both must outlive this. The
// layouts are global objects and the questions are literals.
struct BlankCertificate {
  std::string_view question;
  const PageLayout& layout;
};

// What differs between dotted and lined certificates; the steps themselves are shared by
// offerCertificates and the functions it calls.
struct Style {
  // The rows above the window keep what the screen before left there.
  RowBand window;
  std::string_view menu;
  BlankCertificate wide;
  BlankCertificate narrow;
  bool closesWithTitle;
};

const Style dotted{.window = {17, 25},
                   .menu = "Print Dotted certificate A, B or EXIT (Enter a, b or e) ",
                   .wide = {"Ready to print certificate A? (Enter y or n) ", dottedALayout},
                   .narrow = {"Ready to print certificate B?  (Enter y or n) ", dottedBLayout},
                   .closesWithTitle = true};

const Style lined{.window = {13, 25},
                  .menu = "Print Lined certificate A, B or EXIT (Enter a, b or e) ",
                  .wide = {"Ready to print certificate A?  (Enter y or n) ", linedALayout},
                  .narrow = {"Ready to print certificate B?  (Enter y or n) ", linedBLayout},
                  .closesWithTitle = false};

enum class Size { Wide, Narrow };

// The window stays set after the answer, so what is written next, such as the banner, also lands
// inside it. Whoever wants the whole screen has to set it again.
std::string askInWindow(Console& console, RowBand window, std::string_view prompt) {
  console.setWindow(window);
  console.clear();
  console.emptyLines(3);
  return askText(console, prompt);
}

PageFields formFields(const AddressRecord& breeder) {
  PageFields fields;
  fields.set("titleLine", titleLine);
  fields.set("name", breeder.name);
  fields.set("address1", breeder.address1);
  fields.set("address2", breeder.address2);
  fields.set("address3", breeder.address3);
  fields.set("address4", breeder.address4);
  return fields;
}

/// Gives the size that was printed, or nothing if the user wanted none.
std::optional<Size> chooseAndPrint(Machine machine, const Style& style) {
  auto& [console, printer, disk] = machine;
  const AddressFile file{disk, addressFileName};
  // The breeder is read at each visit, so a change made on the address screen appears on the next
  // certificate.
  const PageFields fields = formFields(file.read(1));
  const std::string answer = askInWindow(console, style.window, style.menu);
  // Only b is narrow. An empty line or any other letter counts as wide, and so does e, but the
  // test below stops e before the second question is asked.
  const Size size = answer == "b" ? Size::Narrow : Size::Wide;
  const BlankCertificate& certificate = size == Size::Wide ? style.wide : style.narrow;
  if (answer == "e" || askInWindow(console, style.window, certificate.question) != "y") {
    return std::nullopt;
  }
  console.clear();
  // The wider line has to be set before the page is printed; the narrow form leaves the printer's
  // width alone.
  if (size == Size::Wide) {
    printer.setWidth(110);
  }
  printPage(printer, certificate.layout, fields);
  return size;
}

/// The banner scrolls out of the window, and leaves the cursor on its bottom row.
void scrollBannerPast(Console& console, const Style& style, Size size) {
  console.clear();
  showPublisherLines(console);
  console.emptyLines(3);
  if (style.closesWithTitle) {
    showTitle(console, Column{33});
  } else {
    // Three empty rows take the place of the title's three, so the same count below serves both
    // styles.
    console.emptyLines(3);
  }
  // With the nine rows above, this makes 19 rows for wide and 18 for narrow, more than either
  // window holds: 9 rows for dotted, 13 for lined.
  console.emptyLines(size == Size::Wide ? 10 : 9);
}

// Goes back to the main screen only after a certificate was printed and the user answered exactly
// y. Declining the menu or either question ends the program.
Screen offerCertificates(Machine machine, const Style& style) {
  Console& console = machine.console;
  const std::optional<Size> printed = chooseAndPrint(machine, style);
  if (!printed) {
    return Screen::End;
  }
  scrollBannerPast(console, style, *printed);
  if (askText(console, "Print another certificate?  (Enter y or n) ") != "y") {
    return Screen::End;
  }
  // The main screen places its text by rows of the whole screen, such as 10 and 21, so the window
  // must be widened before it is drawn.
  console.setWindow(wholeScreen);
  console.clear();
  return Screen::Main;
}

}  // namespace

Screen dottedCertificates(Machine machine) {
  return offerCertificates(machine, dotted);
}

Screen linedCertificates(Machine machine) {
  return offerCertificates(machine, lined);
}

}  // namespace suite::vyk
