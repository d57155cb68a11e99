#pragma once

#include "common/console/program.h"

namespace suite::dvcs {

/// DVCS, the pedigree register.
Program program();

}  // namespace suite::dvcs
