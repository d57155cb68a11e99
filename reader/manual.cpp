/*
 * Reads a whole manual into memory and cuts it into lines for the pager and the printer.
 */
#include "reader/manual.h"

#include <algorithm>

#include "common/platform/fatal_error.h"

namespace suite::reader {

LineTable loadManual(Disk& disk, const Build& build) {
  const std::string text = disk.readAll(build.manualFile);
  if (text.empty()) {
    throw FatalError{Error::InputPastEnd};
  }
  LineTable lines;
  lines.reserve(build.capacity);
  for (std::string_view rest = text; !rest.empty();) {
    std::string_view line = rest.substr(0, rest.find('\n'));
    // The last line may have no line feed, and then its size plus one would run past the end.
    rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    if (line.ends_with('\r')) {
      line.remove_suffix(1);
    }
    lines.emplace_back(line);
  }
  return lines;
}

}  // namespace suite::reader
