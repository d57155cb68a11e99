/*
 * Maps typed names to places on the host and tells whether two places are one file. A name is cut
 * into a drive and steps, and each step is looked up in the directory found by the one before, so
 * case is settled level by level. The comparison follows links first, then relies on the identity
 * of what exists, or on name and directory when nothing does.
 */
#include "common/platform/host_path.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <memory>
#include <vector>

#include "common/platform/code_page.h"
#include "common/platform/fatal_error.h"

namespace suite {
namespace {

bool sameButForCase(const std::string& name, const char* other) {
  return strcasecmp(name.c_str(), other) == 0;
}

/// The entry of `directory` that `name` means: itself, else the first that differs in case only.
HostPath lookUp(const std::string& directory, const std::string& name) {
  HostPath path{directory, name};
  if (path.exists()) {
    return path;
  }
  const auto close = [](DIR* open) { closedir(open); };
  // The added slash makes an empty directory mean the root. If the directory can't be opened the
  // loop doesn't run, and the name stays as typed.
  const std::unique_ptr<DIR, decltype(close)> listing{opendir((directory + '/').c_str())};
  while (const dirent* entry = listing ? readdir(listing.get()) : nullptr) {
    // The first match replaces the typed name, and later ones win only if they sort lower, so the
    // result doesn't depend on listing order: for "data", "DATA" beats "Data".
    if (sameButForCase(name, entry->d_name) && (path.name == name || entry->d_name < path.name)) {
      path.name = entry->d_name;
    }
  }
  return path;
}

std::vector<std::string> splitSteps(std::string_view path) {
  std::vector<std::string> steps;
  while (!path.empty()) {
    const std::string_view step = path.substr(0, path.find_first_of("\\/"));
    if (!step.empty()) {
      steps.push_back(toUtf8(step));
    }
    // The last step has no separator after it, so the length to drop is capped at what is left.
    path.remove_prefix(std::min(step.size() + 1, path.size()));
  }
  return steps;
}

bool startsWithDrive(std::string_view path) {
  return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

/// Where the links from `path` end, whether or not anything is there.
HostPath behindLinks(HostPath path) {
  // The limit ends the walk when links form a circle.
  constexpr int mostLinks = 40;
  char target[PATH_MAX];
  for (int followed = 0; followed < mostLinks; ++followed) {
    const ssize_t length = readlink(path.full().c_str(), target, sizeof target);
    if (length <= 0) {
      break;
    }
    // A relative target counts from the directory that holds the link. Either way the text
    // contains a slash, so the split below always finds one.
    const std::string full =
        (target[0] == '/' ? "" : path.directory + '/') + std::string(target, length);
    const std::size_t slash = full.rfind('/');
    path = {full.substr(0, slash), full.substr(slash + 1)};
  }
  return path;
}

bool existAsOne(const std::string& path, const std::string& other) {
  struct stat first = {};
  struct stat second = {};
  return stat(path.c_str(), &first) == 0 && stat(other.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace

bool HostPath::exists() const {
  struct stat status = {};
  return lstat(full().c_str(), &status) == 0;
}

bool HostPath::isFile() const {
  struct stat status = {};
  return stat(full().c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool HostPath::namesPrinter() const {
  return sameButForCase(name, printerName.data());
}

bool HostPath::isSameFileAs(const HostPath& other) const {
  const HostPath first = behindLinks(*this);
  const HostPath second = behindLinks(other);
  // If just one exists, stat fails for the other and the answer is false.
  if (first.exists() || second.exists()) {
    return existAsOne(first.full(), second.full());
  }
  return sameButForCase(first.name, second.name.c_str()) &&
         existAsOne(first.directory + '/', second.directory + '/');
}

HostPath findHostPath(const std::string& home, std::string_view typed) {
  typed = typed.substr(0, typed.find_last_not_of(' ') + 1);
  // Taken as unsigned, the code page's bytes from 0x80 up are not mistaken for control characters.
  if (std::ranges::any_of(typed, [](unsigned char byte) { return byte < ' '; })) {
    throw FatalError{Error::BadFileName};
  }
  std::string directory = typed.starts_with('/') ? "" : home;
  if (startsWithDrive(typed)) {
    const std::string drive{typed.substr(0, 2)};
    if (!sameButForCase(drive, "C:")) {
      directory = lookUp(home, drive).full();
    }
    typed.remove_prefix(2);
  }
  const std::vector<std::string> steps = splitSteps(typed);
  // A blank name, "C:" or "/" ends up here, as none of them names anything.
  if (steps.empty()) {
    throw FatalError{Error::BadFileName};
  }
  // A missing directory is no error here: its step is kept as typed, and the path simply leads
  // nowhere yet.
  for (auto step = steps.begin(); step + 1 != steps.end(); ++step) {
    directory = lookUp(directory, *step).full();
  }
  return lookUp(directory, steps.back());
}

}  // namespace suite
