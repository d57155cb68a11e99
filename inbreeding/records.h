#pragma once

#include "common/records/record_file.h"

namespace suite::qml {

/// One individual of the pedigree list. Parents are numbers in the same list.
struct PedigreeListEntry {
  FixedText<30> name;
  ParentLink sireNo;
  ParentLink damNo;
};
static_assert(sizeof(PedigreeListEntry) == 34);

/// The working list. Its last individual is the one that is examined.
using PedigreeList = RecordFile<PedigreeListEntry>;
inline constexpr FixedFileName pedigreeListName = "AAAAA";
inline constexpr int longestList = 200;

/// The saved figures of one individual. The three real numbers are fractions, not percentages.
struct InbreedingRecord {
  FixedText<30> name;
  SingleField totalInbreeding;
  SingleField averageInbreeding;
  Int16Field generations;
  SingleField relativeDecline;
};
static_assert(sizeof(InbreedingRecord) == 44);

using ResultsDatabase = RecordFile<InbreedingRecord>;

}  // namespace suite::qml
