#pragma once

#include <string_view>

#include "common/console/program.h"

namespace suite::reader {

/// The manual reader of that name, such as "DVCSDOC".
Program program(std::string_view deliverable);

}  // namespace suite::reader
