#pragma once

#include "common/console/program.h"

namespace suite::ksmy {

/// KSMY, matings and stock.
Program program();

}  // namespace suite::ksmy
