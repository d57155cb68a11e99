#pragma once

#include <functional>
#include <span>

#include "common/pedigree/name_table.h"

namespace suite {

/// A range of records in the order of a name field: by unsigned character code, case counting.
class IndexSort {
 public:
  /// The numbers of the searched records that hold one name, in rising order.
  using Group = std::span<const int>;

  /// The names of `range` are looked for in records 1 to `lastSearched`.
  template <class Record, int Width>
  IndexSort(const RecordFile<Record>& file, FieldOf<Record, FixedText<Width>> key,
            RecordRange range, int lastSearched)
      : names_(file, key, std::max(range.last.whole(), lastSearched)),
        range_(range),
        lastSearched_(lastSearched) {}

  /// Calls `list` for each name of the range, in order. A name that k of its records hold so gives
  /// the same group k times. The names are sorted as they are needed: the first page does not wait
  /// for the last.
  void forEachGroup(const std::function<void(Group)>& list) const;

 private:
  NameTable names_;
  RecordRange range_;
  int lastSearched_;
};

}  // namespace suite
