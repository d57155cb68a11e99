#pragma once

#include "common/console/program.h"

namespace suite::zbl {

/// ZBL, the pedigree certificates and the register of names and addresses.
Program program();

}  // namespace suite::zbl
