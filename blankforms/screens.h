#pragma once

#include <string_view>

#include "common/console/program.h"

// Every answer is a typed line that must be exactly a lower-case letter. Any other is not asked
// again: each question has a step that it leads to.

namespace suite::vyk {

inline constexpr std::string_view titleLine = "* * YARVENIK * *";

/// Each screen returns where the user goes next. `End` leaves the screen as it is.
enum class Screen { Main, Address, Dotted, Lined, End };

// address.cpp
Screen addressScreen(Console& console, Disk& disk);

// certificates.cpp
Screen dottedCertificates(Machine machine);
Screen linedCertificates(Machine machine);

// banner.cpp

/// The publisher and version lines, in three rows from the cursor's.
void showPublisherLines(Console& console);

/// The program's title and its rule, in three rows from the cursor's.
void showTitle(Console& console, Column column);

}  // namespace suite::vyk
