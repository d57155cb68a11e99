#pragma once

#include <optional>

namespace suite::qml {

constexpr float percent(float fraction) {
  return fraction * 100;
}

/// A coefficient of inbreeding, spread evenly over a number of generations. Both are fractions.
struct GenerationFigures {
  float averageInbreeding;
  /// Despite its name, the share of heterozygosity that each generation keeps. Saved records
  /// depend on it.
  float relativeDecline;
};

/// `generations` may be negative or fractional. Nothing if it is 0, or if the figures would not be
/// finite as percentages.
std::optional<GenerationFigures> figuresPerGeneration(float inbreeding, float generations);

}  // namespace suite::qml
