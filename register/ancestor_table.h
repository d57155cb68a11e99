#pragma once

#include <optional>

#include "common/pedigree/positions.h"
#include "register/records.h"

namespace suite::dvcs {

/// An individual, at position 1, and each of its ancestors that is recorded.
using AncestorTable = PerPosition<std::optional<IndividualRecord>>;

inline AncestorTable collectAncestors(const Animals& animals, RecordNumber subjectNo) {
  const Lineage lineage = followLinks(animals, subjectNo, lastPosition);
  AncestorTable table;
  for (PedigreePosition position = 1; position <= lastPosition; ++position) {
    if (lineage[position]) {
      table[position] = animals.read(*lineage[position]);
    }
  }
  return table;
}

}  // namespace suite::dvcs
