#pragma once

#include "common/records/record_file.h"

namespace suite::cva {

/// One reference to a book or an article.
struct LiteratureRecord {
  FixedText<68> names1;
  FixedText<68> names2;
  FixedText<6> date;
  FixedText<68> title1;
  FixedText<68> title2;
  FixedText<68> title3;
  FixedText<68> source;
  /// The user's subject codes. They are searched, but never listed or printed.
  FixedText<68> tag;
};
static_assert(sizeof(LiteratureRecord) == 482);

using LiteratureDatabase = RecordFile<LiteratureRecord>;

}  // namespace suite::cva
