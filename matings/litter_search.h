#pragma once

#include <string>
#include <string_view>

#include "matings/records.h"

namespace suite::ksmy {

/// The individual whose litters are wanted.
struct Parent {
  std::string shortName;
  bool isMale;

  /// The whole name must agree, but for case.
  bool isParentIn(const MatingRecord& mating) const {
    return equalIgnoringCase(shortName, (isMale ? mating.sire : mating.dam).trimmed());
  }

  std::string_view partnerIn(const MatingRecord& mating) const {
    return isMale ? mating.dam : mating.sire;
  }
};

struct LitterSummary {
  int litters = 0;
  float totalYoung = 0;

  void add(const MatingRecord& mating) {
    ++litters;
    totalYoung += static_cast<float>(mating.number);
  }

  /// There must be at least one litter.
  float average() const { return totalYoung / static_cast<float>(litters); }
};

}  // namespace suite::ksmy
