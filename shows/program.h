#pragma once

#include "common/console/program.h"

namespace suite::plq {

/// PLQ, the show results.
Program program();

}  // namespace suite::plq
