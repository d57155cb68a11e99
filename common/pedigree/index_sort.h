#pragma once

#include <span>
#include <string>
#include <vector>

#include "common/records/record_file.h"

namespace suite {

/// A range of records in the order of a name field: by unsigned character code, case counting.
class IndexSort {
 public:
  /// The numbers of the records that hold one name, in rising order.
  using Group = std::span<const int>;

  /// Sorts `range` by `key`. Its names are looked for in records 1 to `lastSearched`.
  template <class Record, int Width>
  IndexSort(const RecordFile<Record>& file, FixedText<Width> Record::*key, RecordRange range,
            int lastSearched)
      : range_(range), lastSearched_(lastSearched) {
    const int last = std::max({range.last.whole(), lastSearched, 0});
    std::string names;
    names.reserve(static_cast<std::size_t>(last) * Width);
    for (const auto& [number, record] : file.scan({1, last})) {
      names += (record.*key).view();
    }
    sort(names, Width);
  }

  /// The searched records that have the name of `record`, which is one of the range.
  Group namesakes(int record) const&;

  /// The namesakes of each record of the range, in the order of their names. A name that k of them
  /// hold so gives the same group k times.
  std::vector<Group> groups() const&;

  // A group points into the sort, so it cannot be taken from a temporary.
  Group namesakes(int record) && = delete;
  std::vector<Group> groups() && = delete;

 private:
  /// A stretch of `order_`.
  struct Run {
    int start;
    int size;
  };

  void sort(std::string_view names, int width);

  RecordRange range_;
  int lastSearched_;
  /// Record numbers by name, and within a name by number.
  std::vector<int> order_;
  /// Where the namesakes of each record stand, by its number less 1.
  std::vector<Run> runs_;
};

}  // namespace suite
