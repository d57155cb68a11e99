#pragma once

#include <string>
#include <string_view>

#include "common/console/console.h"
#include "common/console/printer.h"
#include "common/pedigree/positions.h"

// A pedigree as a list, generation by generation.

namespace suite {

/// An empty `name` is a position that nobody fills: its label stands alone.
struct AncestorRow {
  std::string label;
  std::string name;
  std::string registration;
};

using AncestorRows = PerPosition<AncestorRow>;

/// The individual and three generations, each under its heading: 19 rows. The programs spell the
/// last heading differently.
void showNearGenerations(Console& console, const AncestorRows& rows,
                         std::string_view greatGrandparents);

/// The 16 rows of the fourth generation.
void showFarGeneration(Console& console, const AncestorRows& rows);

/// The printed list, from its column heads to its footnote.
void printAncestorList(Printer& printer, const AncestorRows& rows);

}  // namespace suite
