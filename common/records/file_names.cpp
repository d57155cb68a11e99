/*
 * Keeps a user's file or directory from taking a name that the suite already uses. The name is
 * held against each of the `suiteFiles` and, where one is a catalogue that exists, against the
 * paths stored in it.
 */
#include "common/records/file_names.h"

#include <string>

namespace suite {
namespace {

/// The catalogue is only read, so its own program may be running.
bool listsAsAnotherKind(Disk& disk, const SuiteFile& catalogue, std::string_view name,
                        std::optional<DataKind> kind) {
  if (catalogue.pathsPerEntry == 0 || !disk.hasFile(catalogue.name)) {
    return false;
  }
  const std::string paths = disk.readAll(catalogue.name);
  // `index` counts paths, not entries. With two paths per entry, index 3 covers bytes 90 to 119,
  // which is place 1 of the second entry.
  for (int index = 0; index * UserPath::width < std::ssize(paths); ++index) {
    const bool isSameKind =
        kind && kind->catalogue == catalogue.name && kind->place == index % catalogue.pathsPerEntry;
    if (!isSameKind &&
        disk.isSameFile(name, paths.substr(index * UserPath::width, UserPath::width))) {
      return true;
    }
  }
  return false;
}

}  // namespace

void requireUnclaimed(Disk& disk, std::string_view name, std::optional<DataKind> kind) {
  for (const SuiteFile& file : suiteFiles) {
    if (disk.isSameFile(name, file.name) || listsAsAnotherKind(disk, file, name, kind)) {
      throw FatalError{Error::FileAlreadyExists};
    }
  }
}

void makeDirectory(Disk& disk, std::string_view name) {
  // Without a kind, no listed path is passed over as the same kind.
  requireUnclaimed(disk, name, std::nullopt);
  disk.makeDirectory(name);
}

}  // namespace suite
