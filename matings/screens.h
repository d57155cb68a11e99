#pragma once

#include <optional>
#include <string_view>

#include "common/console/program.h"
#include "common/screens/entry_field.h"
#include "matings/records.h"

namespace suite::ksmy {

inline constexpr std::string_view titleLine = "* * KELSAMY * *";

/// A run of the program, once its pair of databases is open.
struct Stud : Machine {
  const PairEntry& paths;
  Matings& matings;
  Animals& stock;
};

/// The bars and their items. Each screen starts on a cleared console and returns where the user
/// goes next.
enum class Screen {
  Options,
  NewMating,
  RetrieveMating,
  ModifyMating,
  ListMatings,
  Exit,

  MatingsPrinting,
  PrintRecords,
  PrintMatings,

  Stock,
  NewIndividual,
  RetrieveIndividual,
  ModifyIndividual,
  ListStock,
  Index,
  Search,
  Litters,
  MiniPedigree,

  StockPrinting,
  PrintStockList,
  PrintLitters,
  PrintIndex,
};

// databases.cpp

/// Shows the DATABASES bar until one of its screens has opened a pair.
DatabasePair chooseDatabases(Console& console, Disk& disk);

// menus.cpp
Screen optionsBar(Stud& run);
Screen matingsPrintingBar(Stud& run);
Screen stockBar(Stud& run);
Screen stockPrintingBar(Stud& run);

// mating_records.cpp
Screen newMating(Stud& run);
Screen retrieveMating(Stud& run);
Screen modifyMating(Stud& run);
Screen printRecords(Stud& run);

// mating_lists.cpp
Screen listMatings(Stud& run);
Screen printMatings(Stud& run);

// stock_records.cpp
Screen newIndividual(Stud& run);
Screen retrieveIndividual(Stud& run);
Screen modifyIndividual(Stud& run);

// stock_lists.cpp
Screen listStock(Stud& run);
Screen printStockList(Stud& run);
Screen search(Stud& run);

// index.cpp
Screen showIndex(Stud& run);
Screen printIndex(Stud& run);

// litters.cpp
Screen showLitters(Stud& run);
Screen printLitters(Stud& run);

// mini_pedigree.cpp
Screen miniPedigree(Stud& run);

// steps.cpp: what several of the screens have in common.

/// A box of the two New record forms, which stay black on white until their notes are done.
inline constexpr EntryField formBox{.colourAfter = colour::blackOnWhite};

/// The last box of a New record form, which runs from column 11 of `row` to the end of the next.
void enterNotes(Console& console, int row, FixedText<150>& notes);

/// The pause of the lists of matings and of stock. The other lists spell it "Enter".
inline constexpr std::string_view pressEnterToContinue = "Press ENTER to continue ";

/// Shows the stock count, and asks for a range of the stock.
RecordRange askStockRange(Stud& run, std::string_view countLabel = "No. of records ");

/// Leaves an empty row, and asks whether to print.
bool askIfReady(Console& console, std::string_view prompt = "Ready to print (Y or N) ");

}  // namespace suite::ksmy
