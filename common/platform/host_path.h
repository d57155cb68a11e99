#pragma once

#include <string>
#include <string_view>

namespace suite {

/// The name under which the printer is found. No data file can have it.
inline constexpr std::string_view printerName = "LPT1";

/// Where a name that the user typed, or a fixed one, lies on this machine.
struct HostPath {
  std::string directory;
  std::string name;

  std::string full() const { return directory + '/' + name; }
  /// A link counts even when it leads nowhere.
  bool exists() const;
  /// Whether it is a plain file, or a link to one.
  bool isFile() const;
  bool namesPrinter() const;

  /// Whether both lead to one file, or will once it has been created.
  bool isSameFileAs(const HostPath& other) const;
};

/// Maps "Drive:\Path\Name". Both \ and / separate. Drive C: is `home`; any other drive is the
/// directory of its name, such as "A:", in `home`; a path that starts with / is the machine's own.
/// What exists is found whatever its case, and what is new is spelt as typed.
HostPath findHostPath(const std::string& home, std::string_view typed);

}  // namespace suite
