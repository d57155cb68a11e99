#pragma once

#include "common/console/program.h"

namespace suite::vyk {

/// VYK, the blank certificates.
Program program();

}  // namespace suite::vyk
