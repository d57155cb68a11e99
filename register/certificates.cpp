// Print pedigree: the three styles of certificate.

#include "common/screens/answers.h"
#include "register/certificate_layouts.h"
#include "register/screens.h"

namespace suite::dvcs {
namespace {

// Prints an animal's pedigree as a certificate in the style the user picks. printPedigree takes
// one row of styles, asks for the matching printer pitch, and on a yes has certificateFields turn
// the ancestor table and the addresses into named values. printPage then puts them on paper with
// that row's layout. A row only refers to its layout and doesn't own it.
struct PedigreeCertificate {
  std::string_view heading;
  std::string_view pitchLine;
  std::string_view waitLine;
  int lineWidth;
  const PageLayout& layout;
};

constexpr std::string_view pitch15 = "Set printer for 15 characters per inch";
constexpr std::string_view pitch17 = "Set printer for 17 characters per inch";

/// In the order of the PEDIGREE STYLE bar.
const PedigreeCertificate styles[] = {
    {"HORIZONTAL STYLE  ", pitch15, "Please wait. . .", 165, horizontalLayout},
    {"VERTICAL 15 STYLE", pitch15, "PLease wait. . .", 120, vertical15Layout},
    {"VERTICAL 17 STYLE", pitch17, "PLease wait. . .", 145, vertical17Layout},
};

// Position 1 is read without a test, so the caller must pass a table whose first animal is
// present.
PageFields certificateFields(const AncestorTable& ancestors, const NameAddressFile& addresses) {
  PageFields fields;
  fields.set("titleLine", titleLine);
  fields.set("sex", ancestors[1]->sex);
  fields.set("born", ancestors[1]->born);
  fields.setAddresses(addresses);
  for (PedigreePosition position = 1; position <= lastPosition; ++position) {
    const auto& animal = ancestors[position];
    // An empty position is set to empty text rather than left out, so `{N4}` has a value even when
    // animal 4 is unknown.
    fields.set('T', position, animal ? animal->title.view() : "");
    fields.set('N', position, animal ? animal->name.view() : "");
    fields.set('R', position, animal ? animal->registration.view() : "");
  }
  return fields;
}

}  // namespace

void printPedigree(Register& run, const AncestorTable& ancestors) {
  Console& console = run.console;
  const OptionBar bar{.heading = "PEDIGREE STYLE",
                      .items = {"Horizontal", "Vertical 15", "Vertical 17"},
                      .itemWidth = 15,
                      .boxRows = {7, 17},
                      .headingAt = {8, 35},
                      .firstItemAt = {12, 33}};
  showMenuHead(run, {.countLabel = "No. of recaords: "});
  // The bar's index picks the row directly, so items and styles must keep the same order: Vertical
  // 17 gives 2, the row 145 wide.
  const PedigreeCertificate& style = styles[bar.chooseIndex(console)];

  console.line();
  console.heading(style.heading);
  console.paragraph(style.pitchLine);
  if (!askYesOrNo(console, "Ready to print (Y or N) ")) {
    return;
  }
  console.clear();
  console.line(style.waitLine);
  const PageFields fields = certificateFields(ancestors, {run.disk, nameAddressFileName});
  run.printer.setWidth(style.lineWidth);
  printPage(run.printer, style.layout, fields);
}

}  // namespace suite::dvcs
