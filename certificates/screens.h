#pragma once

#include <initializer_list>
#include <string_view>

#include "certificates/records.h"
#include "common/console/program.h"
#include "common/records/catalogue.h"

namespace suite::zbl {

inline constexpr std::string_view titleLine = "* * ZIMBREL * *";

// pedigree_catalogue.cpp

/// Lets the user pick, rename, delete or add entries until a pedigree file is open.
Database<PedigreeEntry> pedigreeCatalogue(Console& console, Disk& disk);

// The items of OPTIONS. Each starts on a cleared console, and OPTIONS follows it.

// individuals.cpp
void enterIndividuals(Console& console, PedigreeFile& pedigree);
void checkIndividuals(Console& console, PedigreeFile& pedigree);

// pedigree_list.cpp
void showPedigreeList(Console& console, const PedigreeFile& pedigree);
void printPedigreeList(Console& console, Printer& printer, const PedigreeFile& pedigree);

// print_pedigree.cpp
void printPedigree(Machine machine, const PedigreeFile& pedigree);

// addresses.cpp
void breederAddressScreen(Console& console, Disk& disk);
void ownerAddressScreen(Console& console, Disk& disk);

// names_register.cpp

/// The register of names and addresses. Leaving it ends the program.
void namesRegister(Console& console, Disk& disk);

/// The screens of that register. Each starts on a cleared console and returns where the user goes
/// next.
enum class NamesScreen { Menu, Additional, Retrieve, Modify, Search, List, Index, Exit };

// names_forms.cpp
NamesScreen addName(Console& console, NamesFile& names);
NamesScreen retrieveName(Console& console, const NamesFile& names);
NamesScreen modifyName(Console& console, NamesFile& names);

// names_lists.cpp
NamesScreen searchNames(Console& console, const NamesFile& names);
NamesScreen listNames(Console& console, const NamesFile& names);
NamesScreen indexOfNames(Console& console, const NamesFile& names);

// steps.cpp: what several of the screens have in common.

/// Every answer is a typed line. Gives its one letter in lower case, or a blank if it is longer or
/// empty: "pedigree" is not "p".
char askLetter(Console& console, std::string_view prompt);

struct Route {
  char letter;
  NamesScreen screen;
};

/// An answer that is none of the `routes` is not asked again: it leads to `otherwise`.
NamesScreen askWhereNext(Console& console, std::string_view prompt,
                         std::initializer_list<Route> routes, NamesScreen otherwise);

/// The lines of a menu on every second row from `first`, and a rule under the last.
void showMenuItems(Console& console, Position first, std::initializer_list<std::string_view> items);

}  // namespace suite::zbl
