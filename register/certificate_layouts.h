#pragma once

#include "common/pedigree/page_layout.h"

// `{T4}`, `{N4}` and `{R4}` are the title, name and registration at position 4.

namespace suite::dvcs {

extern const PageLayout horizontalLayout;
extern const PageLayout vertical15Layout;
extern const PageLayout vertical17Layout;

}  // namespace suite::dvcs
