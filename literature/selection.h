#pragma once

#include <string>
#include <vector>

#include "literature/records.h"

namespace suite::cva {

enum class MatchRule { EveryRecord, AuthorMatch, SubjectCodeMatch, YearMatch };

/// The references that a list, a search or a printout takes.
struct Selection {
  RecordRange range;
  MatchRule rule;
  /// What is looked for. The empty query is found in every record.
  std::string query;
  /// What the head line calls it: the query again, or the subject that a code stands for.
  std::string caption;

  bool takes(const LiteratureRecord& reference) const;

  /// Last minus first plus 1, as typed: it may be a fraction, or below 0.
  float rangeLength() const { return range.last.asTyped() - range.first.asTyped() + 1; }
};

/// The numbers of the references that a selection takes, in ascending order.
using HitList = std::vector<RecordNumber>;

HitList findHits(const LiteratureDatabase& references, const Selection& selection);

}  // namespace suite::cva
