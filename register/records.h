#pragma once

#include "common/records/record_file.h"

namespace suite::dvcs {

/// One animal. Parents are record numbers in the same database.
struct IndividualRecord {
  FixedText<30> name;
  FixedText<30> registration;
  FixedText<10> title;
  // Born is stored before sex, unlike on the screens; existing databases depend on it.
  FixedText<10> born;
  FixedText<6> sex;
  /// The breeder's own number for the animal. It links nothing.
  Int16Field individualNo;
  ParentLink sireNo;
  ParentLink damNo;
};
static_assert(sizeof(IndividualRecord) == 92);

using Animals = RecordFile<IndividualRecord>;

/// Which animals a list takes.
enum class Sexes { Both, Males, Females };

/// The sex is free text, and counts only when it is spelt just so.
inline bool isAmong(Sexes sexes, const IndividualRecord& animal) {
  return sexes == Sexes::Both ||
         animal.sex.trimmed() == (sexes == Sexes::Males ? "Male" : "Female");
}

}  // namespace suite::dvcs
