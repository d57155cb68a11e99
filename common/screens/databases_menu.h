#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "common/screens/catalogue_steps.h"
#include "common/screens/option_bar.h"

namespace suite {

/// Select, Rename and Create, as most of the programs show them.
OptionBar databasesBar();

/// Selects, renames or creates a database. The members are what differs between the programs.
struct DatabasesMenu {
  struct ListHeading {
    int indent = 30;
    std::string_view text = "LIST of DATABASES";
    Colour colour = colour::lightRed;
  };

  struct DirectoryScreens {
    /// Empty rows above the text of both screens.
    int topMargin = 0;
    std::string_view question = "    Make a directory (Y or N): ";
    std::optional<Position> cursorAt;
    std::string_view caution = "    CAUTION - DVC will malfunction if a directory is duplicated";
    NameQuestion name{"    Enter name for directory as Drive:\\Name", boxOnRow(7, 10)};
  };

  FixedFileName catalogueName;
  /// Stands over the bar, from column 33.
  std::string_view title;
  OptionBar bar = databasesBar();
  ListHeading listHeading;
  EntryQuestion selectNumber;
  EntryQuestion renameNumber;
  NameQuestion newName;
  DirectoryScreens directory;
  NameQuestion newDatabase;

  /// Shows the bar until one of its screens has opened a database.
  template <class Record>
  Database<Record> open(Console& console, Disk& disk) const {
    auto [catalogue, path, file] = choose(console, disk);
    return {std::move(catalogue), path, RecordFile<Record>{std::move(file)}};
  }

  /// The select screen by itself: the list, then `question`. Nothing if the catalogue is empty.
  std::optional<UserPath> pickFromList(Console& console, const Catalogue& catalogue,
                                       const EntryQuestion& question) const;

 private:
  struct Choice {
    Catalogue catalogue;
    UserPath path;
    File file;
  };

  Choice choose(Console& console, Disk& disk) const;
  std::optional<UserPath> rename(Console& console, Disk& disk, Catalogue& catalogue) const;
  void offerDirectory(Console& console, Disk& disk) const;
  Choice create(Console& console, Disk& disk) const;
};

}  // namespace suite
