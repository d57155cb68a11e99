#pragma once

#include <string>
#include <string_view>

#include "common/console/program.h"
#include "shows/records.h"

namespace suite::plq {

inline constexpr std::string_view titleLine = "* * PELQUOR * *";

/// The items of the OPTIONS bar in their order, and the bar itself. Each screen starts on a cleared
/// console and returns where the user goes next.
enum class Screen { EnterName, ListNames, ModifyName, Pelquor, Printing, Exit, Options };

// names.cpp
Screen enterName(Machine machine);
Screen listNames(Machine machine);
Screen modifyName(Machine machine);

// pelquor.cpp
Screen pelquor(Machine machine);

// printing.cpp
Screen printing(Machine machine);

// steps.cpp: what the page on the screen and the page on paper have in common.

std::string askName(Console& console, std::string_view heading);

/// Says that no animal has the name. Trying again leads to `again`.
Screen askToTryAgain(Console& console, Screen again);

/// The two lines about the animal that head its page, each with `gap` empty lines under it.
void writeParticulars(TextOutput& out, const ShowNameRecord& animal, int gap);

}  // namespace suite::plq
