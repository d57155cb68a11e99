/*
 * Spreads inbreeding evenly by taking a root of what is left: 0.19 over 2 generations keeps 0.9 in
 * each, the square root of 0.81, and so averages 0.1.
 */
#include "inbreeding/generation_figures.h"

#include <cmath>

namespace suite::qml {

std::optional<GenerationFigures> figuresPerGeneration(float inbreeding, float generations) {
  if (generations == 0) {
    return std::nullopt;
  }
  const float heterozygosity = 1 - inbreeding;
  // The logarithm of 0 is not finite, so complete inbreeding is given 0 directly.
  const float kept = heterozygosity == 0 ? 0 : std::exp(std::log(heterozygosity) / generations);
  if (!std::isfinite(percent(kept))) {
    return std::nullopt;
  }
  return GenerationFigures{.averageInbreeding = 1 - kept, .relativeDecline = kept};
}

}  // namespace suite::qml
