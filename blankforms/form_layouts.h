#pragma once

#include "common/pedigree/page_layout.h"

// `{name}` and `{address1}` to `{address4}` are the breeder's. The blanks that end some of the
// lines are printed.

namespace suite::vyk {

extern const PageLayout dottedALayout;
extern const PageLayout dottedBLayout;
extern const PageLayout linedALayout;
extern const PageLayout linedBLayout;

}  // namespace suite::vyk
