/*
 * Writes a pedigree as rows of label, name and registration, one generation after another.
 * `listGeneration` serves both screen and printer through `TextOutput`, and a `RowShape` carries
 * the spacing in which they differ. The screen gets the fourth generation by a separate call,
 * while the printer gets all five generations in one run.
 */
#include "common/pedigree/ancestor_list.h"

namespace suite {
namespace {

struct RowShape {
  Blanks margin;
  Column name;
  Blanks gap;
};

constexpr RowShape onScreen{.margin = {0}, .name = {10}, .gap = {2}};
// The label has to end before the name column, or `Column` moves on to the next line. Here that
// leaves it columns 6 to 13, and on the screen 1 to 9.
constexpr RowShape onPaper{.margin = {5}, .name = {14}, .gap = {3}};

void listGeneration(TextOutput& out, const AncestorRows& rows, int generation, RowShape shape) {
  for (PedigreePosition position = firstOfGeneration(generation);
       position <= lastOfGeneration(generation); ++position) {
    const AncestorRow& row = rows[position];
    out.print(shape.margin, row.label);
    // Without a name the registration is left out too, even if the row has one.
    if (!row.name.empty()) {
      out.print(shape.name, row.name, shape.gap, row.registration);
    }
    out.line();
  }
}

}  // namespace

void showNearGenerations(Console& console, const AncestorRows& rows,
                         std::string_view greatGrandparents) {
  const std::string_view headings[] = {"Individual", "Parents", "Grandparents", greatGrandparents};
  for (int generation = 0; generation <= 3; ++generation) {
    console.line(headings[generation]);
    listGeneration(console, rows, generation, onScreen);
  }
}

void showFarGeneration(Console& console, const AncestorRows& rows) {
  // Generation 4 is positions 16 to 31, the last that `AncestorRows` holds.
  listGeneration(console, rows, 4, onScreen);
}

void printAncestorList(Printer& printer, const AncestorRows& rows) {
  constexpr std::string_view headings[] = {"Individual", "Parents", "Grandparents",
                                           "Great grandparents", "G - G - Grandparents"};
  printer.paragraph(Blanks{23}, "Name", Blanks{19}, "Registration - Breed No. - Etc");
  for (int generation = 0; generation <= 4; ++generation) {
    printer.line(onPaper.margin, headings[generation]);
    listGeneration(printer, rows, generation, onPaper);
    printer.line();
  }
  printer.line();
  printer.paragraph("     Numbers in the left column denote relative positions of a displayed ");
  printer.line("     pedigree, reading fron top to bottom in each generation.");
}

}  // namespace suite
