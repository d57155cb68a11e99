#pragma once

#include <functional>
#include <optional>

#include "common/console/console.h"
#include "common/pedigree/positions.h"

namespace suite {

/// A mini-pedigree is one screen: three generations of ancestors.
inline constexpr PedigreePosition lastMiniPosition = lastOfGeneration(3);

/// Draws the tree in rows 4 to 23. `showAncestor` writes each position at the cursor.
void drawMiniPedigree(Console& console, const std::function<void(PedigreePosition)>& showAncestor);

/// The question under the tree, in the current colour. Nothing unless a record number is typed.
std::optional<RecordNumber> askWhereToWalk(Console& console, int count);

}  // namespace suite
