#pragma once

#include "common/console/console.h"
#include "reader/manual.h"

namespace suite::reader {

/// Shows `lines` 23 at a time, until Esc. It leaves the text window on those 23 rows, so its status
/// line stays in view for the rest of the run.
void manualPager(Console& console, const LineTable& lines, Colour statusColour);

}  // namespace suite::reader
