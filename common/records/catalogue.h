#pragma once

#include <string_view>

#include "common/records/record_file.h"

namespace suite {

struct CatalogueEntry {
  UserPath path;

  /// What the list of databases shows.
  std::string_view listed() const { return path; }
};
static_assert(sizeof(CatalogueEntry) == 30);

/// A program's list of the user's databases.
using Catalogue = RecordFile<CatalogueEntry>;

/// A database and the catalogue that names it. Both are open for as long as this lives.
template <class Record>
struct Database {
  Catalogue catalogue;
  UserPath path;
  RecordFile<Record> records;
};

/// Renames the file of `kind` that the field `path` of entry `number` names, and the entry with it.
/// When the file cannot be renamed, the entry is put back.
template <class Entry>
void renameDatabase(Disk& disk, RecordFile<Entry>& catalogue, int number,
                    FieldOf<Entry, UserPath> path, DataKind kind, const UserPath& newPath) {
  requireUnclaimed(disk, newPath, kind);
  const Entry before = catalogue.read(number);
  Entry after = before;
  after.*path = newPath;
  catalogue.write(number, after);
  try {
    disk.rename(before.*path, newPath);
  } catch (const FatalError&) {
    catalogue.write(number, before);
    throw;
  }
}

}  // namespace suite
