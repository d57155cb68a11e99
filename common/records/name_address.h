#pragma once

#include "common/records/record_file.h"

namespace suite {

/// The breeder or the owner, as certificates print them.
struct NameAddressRecord {
  FixedText<30> name;
  FixedText<30> address1;
  FixedText<30> address2;
  FixedText<30> address3;
  FixedText<30> address4;
  FixedText<30> address5;
};
static_assert(sizeof(NameAddressRecord) == 180);

/// The one file that two programs share. It is open only while one of them uses it.
inline constexpr FixedFileName nameAddressFileName = "tit.nam";
inline constexpr int breederRecordNo = 1;
inline constexpr int ownerRecordNo = 2;

using NameAddressFile = RecordFile<NameAddressRecord>;

}  // namespace suite
