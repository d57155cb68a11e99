#pragma once

#include "common/console/program.h"

namespace suite::cva {

/// CVA, the literature register.
Program program();

}  // namespace suite::cva
