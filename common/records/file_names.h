#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "common/platform/disk.h"
#include "common/records/fields.h"

// All the programs share one directory, and nothing in a file says whose it is. Only its name does.

namespace suite {

/// "Drive:\Path\Name", as the user typed it.
using UserPath = FixedText<30>;

struct SuiteFile {
  std::string_view name;
  /// Of a catalogue: the `UserPath`s that make one entry.
  int pathsPerEntry = 0;
};

/// Every file that a program keeps in the current directory under a name of its own.
inline constexpr SuiteFile suiteFiles[] = {
    // The catalogues.
    {"STO.nam", 1},
    {"VYK.nam", 1},
    {"QML.nam", 1},
    {"KSM.nam", 2},
    {"CVA.nam", 1},
    // The other record files.
    {"tit.nam"},
    {"names"},
    {"sex"},
    {"AAAAA"},
    {"plqlist.dat"},
    {"showbase.dat"},
    {"address"},
    // The manuals.
    {"dvcs.doc"},
    {"Zbl.doc"},
    {"qml.doc"},
    {"ksmy.doc"},
    {"plq.doc"},
    {"cva.doc"},
    {"Vyk.doc"},
    // The printer.
    {printerName},
};

/// The name of one of the `suiteFiles`. Any other does not compile.
class FixedFileName {
 public:
  consteval FixedFileName(const char* name) : name_(name) {
    if (std::ranges::count(suiteFiles, name_, &SuiteFile::name) == 0) {
      throw std::logic_error{"add this name to suiteFiles"};
    }
  }

  constexpr operator std::string_view() const { return name_; }

 private:
  std::string_view name_;
};

/// What a user's file holds, told by the catalogue that lists it and by its place in an entry.
struct DataKind {
  FixedFileName catalogue;
  int place = 0;
};

/// The check of a name that the user gives to a file of `kind`, or to a directory, which has none.
/// It is "File already exists" if it leads to one of the `suiteFiles`, or to a file that a
/// catalogue lists as another kind, even where that file is missing: its program would open it.
void requireUnclaimed(Disk& disk, std::string_view name, std::optional<DataKind> kind);

/// Makes a directory under a name that the user typed. It must not stand in the way of a file.
void makeDirectory(Disk& disk, std::string_view name);

}  // namespace suite
