#pragma once

#include "common/pedigree/page_layout.h"

// `{N4}` and `{R4}` are the name and registration at position 4.

namespace suite::zbl {

extern const PageLayout horizontalLayout;
extern const PageLayout verticalLayout;

}  // namespace suite::zbl
