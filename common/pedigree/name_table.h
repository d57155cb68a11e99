#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "common/records/record_file.h"

namespace suite {

/// One name field of records 1 to `last`, read in a single pass. Names compare in their full width.
class NameTable {
 public:
  template <class Record, int Width>
  NameTable(const RecordFile<Record>& file, FieldOf<Record, FixedText<Width>> field, int last)
      : width_(Width), last_(std::max(last, 0)) {
    names_.reserve(width_ * last_);
    for (const auto& [number, record] : file.scan({1, last_})) {
      names_ += (record.*field).view();
    }
  }

  int last() const { return last_; }

  std::string_view operator[](int record) const { return {&names_[(record - 1) * width_], width_}; }

  /// By record number: the next record that has the same name, or 0 if no later one has.
  std::vector<int> nextNamesakes() const;

 private:
  std::size_t width_;
  int last_;
  std::string names_;
};

}  // namespace suite
