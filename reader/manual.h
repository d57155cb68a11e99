#pragma once

#include <string>
#include <vector>

#include "common/platform/disk.h"
#include "reader/builds.h"

namespace suite::reader {

/// A manual's lines, without their line ends.
using LineTable = std::vector<std::string>;

/// Lines end with CR LF or LF, and the last need not end at all. There must be at least one.
LineTable loadManual(Disk& disk, const Build& build);

}  // namespace suite::reader
