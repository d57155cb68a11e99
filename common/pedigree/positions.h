#pragma once

#include <array>
#include <bit>
#include <optional>
#include <string>

#include "common/records/record_file.h"

namespace suite {

/// A place in a pedigree: 1 is the individual, and the parents of p are 2p and 2p + 1.
using PedigreePosition = int;

constexpr PedigreePosition sireOf(PedigreePosition position) {
  return 2 * position;
}

constexpr PedigreePosition damOf(PedigreePosition position) {
  return 2 * position + 1;
}

/// Generation 0 is the individual, 1 its parents, and so on.
constexpr PedigreePosition firstOfGeneration(int generation) {
  return 1 << generation;
}

constexpr PedigreePosition lastOfGeneration(int generation) {
  return firstOfGeneration(generation + 1) - 1;
}

/// A full pedigree has four generations of ancestors.
inline constexpr PedigreePosition lastPosition = lastOfGeneration(4);

/// The generation and the place in it: "0.1", "1.1", "1.2", "2.1" and on to "4.16".
inline std::string positionLabel(PedigreePosition position) {
  const int generation = static_cast<int>(std::bit_width(static_cast<unsigned>(position))) - 1;
  return std::to_string(generation) + '.' +
         std::to_string(position - firstOfGeneration(generation) + 1);
}

/// One value for each position of a full pedigree.
template <class Value>
class PerPosition {
 public:
  Value& operator[](PedigreePosition position) { return values_[position - 1]; }
  const Value& operator[](PedigreePosition position) const { return values_[position - 1]; }

 private:
  std::array<Value, lastPosition> values_{};
};

/// The record number at each position, where one is recorded.
using Lineage = PerPosition<std::optional<RecordNumber>>;

/// Follows each `sireNo` and `damNo` by itself, from `subject` up to position `last`. A missing
/// parent leaves only its own line empty.
template <class Record>
Lineage followLinks(const RecordFile<Record>& file, RecordNumber subject, PedigreePosition last) {
  const auto recorded = [](int link) {
    return link > 0 ? std::optional<RecordNumber>{link} : std::nullopt;
  };
  Lineage lineage;
  lineage[1] = subject;
  for (PedigreePosition position = 1; damOf(position) <= last; ++position) {
    if (lineage[position]) {
      const Record record = file.read(*lineage[position]);
      lineage[sireOf(position)] = recorded(record.sireNo);
      lineage[damOf(position)] = recorded(record.damNo);
    }
  }
  return lineage;
}

}  // namespace suite
