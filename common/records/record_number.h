#pragma once

#include <algorithm>
#include <iterator>

#include "common/records/fields.h"

namespace suite {

/// A record number as the user typed it. Screens show it so, and files round it: 2.5 is record 2.
class RecordNumber {
 public:
  RecordNumber(int whole = 0) : typed_(static_cast<float>(whole)), whole_(whole) {}
  explicit RecordNumber(float typed) : typed_(typed), whole_(roundToWhole(typed)) {}

  float asTyped() const { return typed_; }
  int whole() const { return whole_; }

 private:
  float typed_;
  int whole_;
};

/// The numbers from `first` upwards in steps of 1, while they do not exceed `last`.
struct RecordRange {
  RecordNumber first;
  RecordNumber last;

  /// The same range with both ends rounded.
  RecordRange rounded() const { return {first.whole(), last.whole()}; }

  /// Rounded, and no further than record `count`. An index needs this: the records beyond the count
  /// all have the same empty name, and each of them would list all the others.
  RecordRange within(int count) const { return {first.whole(), std::min(last.whole(), count)}; }

  class Iterator {
   public:
    Iterator(RecordNumber first, RecordNumber last) : first_(first.asTyped()), last_(last) {}

    RecordNumber operator*() const { return RecordNumber{current()}; }
    void operator++() { ++steps_; }
    bool operator==(std::default_sentinel_t) const { return current() > last_.asTyped(); }

   private:
    float current() const { return first_ + static_cast<float>(steps_); }

    float first_;
    RecordNumber last_;
    int steps_ = 0;
  };

  Iterator begin() const { return {first, last}; }
  std::default_sentinel_t end() const { return {}; }
};

}  // namespace suite
