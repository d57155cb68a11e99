#pragma once

#include "common/records/record_file.h"

namespace suite::vyk {

/// The breeder, as the blank certificates print the name and address.
struct AddressRecord {
  FixedText<25> name;
  FixedText<25> address1;
  FixedText<25> address2;
  FixedText<25> address3;
  FixedText<25> address4;
};
static_assert(sizeof(AddressRecord) == 125);

/// It holds the one record, and is open only while a screen uses it.
inline constexpr FixedFileName addressFileName = "address";

using AddressFile = RecordFile<AddressRecord>;

}  // namespace suite::vyk
