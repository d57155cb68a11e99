#pragma once

#include "common/records/record_file.h"

namespace suite::zbl {

struct PedigreeEntry {
  FixedText<30> name;
  FixedText<30> registration;

  bool isEmpty() const { return name.isEmpty() && registration.isEmpty(); }
};
static_assert(sizeof(PedigreeEntry) == 60);

/// One pedigree. The number of a record is its `PedigreePosition`.
using PedigreeFile = RecordFile<PedigreeEntry>;

/// What was typed for the last certificate, of whichever pedigree.
struct SexBornRecord {
  FixedText<6> sex;
  FixedText<10> born;
};
static_assert(sizeof(SexBornRecord) == 16);

/// One person in the register of names and addresses.
struct NamesRecord {
  FixedText<30> lastName;
  FixedText<30> firstNames;
  FixedText<30> address1;
  FixedText<30> address2;
  FixedText<30> address3;
  FixedText<30> address4;
  FixedText<8> postCode;
  // The notes are stored before the telephone, unlike on the screens; existing files depend on it.
  FixedText<150> notes;
  FixedText<14> telephone;
};
static_assert(sizeof(NamesRecord) == 352);

using NamesFile = RecordFile<NamesRecord>;

}  // namespace suite::zbl
