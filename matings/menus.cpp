// The bars of an open pair: OPTIONS, STOCK and the PRINTING bar of each.

#include <vector>

#include "common/screens/option_bar.h"
#include "matings/screens.h"

namespace suite::ksmy {
namespace {

// Keeps the text of an item beside its target, so items can be moved or added without regard to
// the order of the Screen enumerators.
struct Item {
  std::string_view text;
  Screen leadsTo;
};

// The bar is taken by value and comes without items. They are added to this copy, and the index
// chosen is looked up in the same list, so text and target cannot drift apart: index 1 on the
// STOCK bar is "Retrieve record" and leads to Screen::RetrieveIndividual.
Screen choose(Console& console, OptionBar bar, const std::vector<Item>& items) {
  for (const Item& item : items) {
    bar.items.push_back(item.text);
  }
  return items[bar.chooseIndex(console)].leadsTo;
}

// Used above the bars that deal with matings, so it shows the path and count of the records file.
// showStockHead() does the same for the stock file.
void showRecordsHead(Stud& run) {
  DatabaseHeader{}.show(run.console, run.paths.recordsPath, run.matings.count());
}

void showStockHead(Stud& run) {
  DatabaseHeader{}.show(run.console, run.paths.stockPath, run.stock.count());
}

}  // namespace

Screen optionsBar(Stud& run) {
  // The box has to grow with the list. Seven items from row 12 on reach row 18, and the box ends
  // two rows lower, in row 20. The other bars keep the same distance.
  const OptionBar bar{.heading = "OPTIONS",
                      .itemWidth = 19,
                      .boxRows = {8, 20},
                      .headingAt = {9, 38},
                      .firstItemAt = {12, 32}};
  showRecordsHead(run);
  return choose(run.console, bar,
                {{"New record", Screen::NewMating},
                 {"Retrieve record", Screen::RetrieveMating},
                 {"Modify record ", Screen::ModifyMating},
                 {"List matings", Screen::ListMatings},
                 {"Stock", Screen::Stock},
                 {"Printing", Screen::MatingsPrinting},
                 {"Exit", Screen::Exit}});
}

Screen matingsPrintingBar(Stud& run) {
  // Three items from row 14 reach row 16, so the box ends in row 18.
  const OptionBar bar{.heading = "PRINTING",
                      .itemWidth = 17,
                      .boxRows = {10, 18},
                      .headingAt = {11, 38},
                      .firstItemAt = {14, 33}};
  showRecordsHead(run);
  return choose(run.console, bar,
                {{"Print records", Screen::PrintRecords},
                 {"Print matings", Screen::PrintMatings},
                 {"Options", Screen::Options}});
}

Screen stockBar(Stud& run) {
  // Ten items from row 10 reach row 19, and the box ends in row 21. The hint row is set to 23,
  // below the box.
  const OptionBar bar{.heading = "STOCK",
                      .itemWidth = 25,
                      .boxRows = {6, 21},
                      .headingAt = {7, 39},
                      .firstItemAt = {10, 30},
                      .hintRow = 23};
  showStockHead(run);
  return choose(run.console, bar,
                {{"New record", Screen::NewIndividual},
                 {"Retrieve record", Screen::RetrieveIndividual},
                 {"Modify record ", Screen::ModifyIndividual},
                 {"List of stock", Screen::ListStock},
                 {"Index of stock", Screen::Index},
                 {"Search for individual", Screen::Search},
                 {"Individual's litters", Screen::Litters},
                 {"Mini-pedigree", Screen::MiniPedigree},
                 {"Printing", Screen::StockPrinting},
                 {"Options", Screen::Options}});
}

// Reached from the STOCK bar, and leads back either there or straight to OPTIONS. The head is that
// of the stock file, as all three printouts start from the stock side.
Screen stockPrintingBar(Stud& run) {
  const OptionBar bar{.heading = "PRINTING",
                      .itemWidth = 23,
                      .boxRows = {8, 18},
                      .headingAt = {9, 37},
                      .firstItemAt = {12, 30}};
  showStockHead(run);
  return choose(run.console, bar,
                {{"Print stock list", Screen::PrintStockList},
                 {"Print ind's litters", Screen::PrintLitters},
                 {"Print stock index", Screen::PrintIndex},
                 {"Stock", Screen::Stock},
                 {"Options", Screen::Options}});
}

}  // namespace suite::ksmy
